#pragma once

#include "core/basics.h"
#include "engine/graphics/particles.h"

namespace pemma {

/// The stars that fly out of something that has just been cleaned.
constexpr ParticleKind bursting_stars(Picture star) {
  return {.picture = star,
          .size = {0.2, 0.7, 0, 0.01},
          .speed = {2 * sf, 5 * sf},
          .direction = {0, 360, 0, 15},
          .orientation = {0, 360, 3},
          .alpha = {1, 0.5, 0},
          .life = {20, 45}};
}

}  // namespace pemma
