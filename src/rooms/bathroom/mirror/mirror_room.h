#pragma once

#include "core/place.h"

namespace pemma {

/// The washstand, where her hands, her face and her teeth are cleaned.
Place mirror_place();

}  // namespace pemma
