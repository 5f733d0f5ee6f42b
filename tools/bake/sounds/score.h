#pragma once

#include "sounds/recipe.h"
#include "sounds/wave.h"

namespace bake {

struct Performance {
  Wave wave;               ///< With the ringing of its last notes.
  double written_seconds;  ///< From the first beat to the end of the last.
};

Performance perform(const Score& score, int channels);

}  // namespace bake
