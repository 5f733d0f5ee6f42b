#pragma once

#include <string>

#include "base/cache.h"
#include "sounds/recipe.h"
#include "sounds/wave.h"

namespace bake {

/// Follows a sound's recipe and brings it to the common loudness.
Wave mix_sound(const SoundSource& sound);

struct BakedSound {
  std::string ogg;
  double seconds = 0;
};

BakedSound bake_sound(const Cache& cache, const SoundSource& sound);

}  // namespace bake
