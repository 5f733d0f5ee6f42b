#pragma once

#include <sstream>
#include <stdexcept>

#include "engine/storage/storage.h"

namespace platform {

/// The text of a service's file. One that cannot be read counts as empty: it is not worth refusing to play over.
inline std::istringstream read_or_empty(engine::Storage& storage, std::string_view name) {
  try {
    return std::istringstream(storage.read(name).value_or(""));
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace platform
