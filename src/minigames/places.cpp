#include "minigames/places.h"

namespace pemma {

// Each game's folder makes its own Place, with mini_game_place().
void add_minigame_places([[maybe_unused]] Places& places) {}

}  // namespace pemma
