#pragma once

#include <string>

#include "data/sources.h"

namespace bake {

/// The C++ header of a folder. It holds nothing but names, so redrawing a picture recompiles nothing.
std::string header_for(const FolderSource& folder);

}  // namespace bake
