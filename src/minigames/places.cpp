#include "minigames/places.h"

#include "minigames/balloons/balloons.h"
#include "minigames/cards/cards.h"
#include "minigames/swing/swing.h"

namespace pemma {

void add_minigame_places(Places& places) {
  places[Room::balloons] = balloons_place();
  places[Room::cards] = cards_place();
  places[Room::swing] = swing_place();
}

}  // namespace pemma
