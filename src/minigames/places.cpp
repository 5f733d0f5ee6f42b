/*
 * Enters the places of the seven mini games in the table under their rooms. Each is built anew by
 * its own function, and an entry already there for one of these rooms is replaced.
 */
#include "minigames/places.h"

#include "minigames/balloons/balloons.h"
#include "minigames/basketball/basketball.h"
#include "minigames/book/book.h"
#include "minigames/cards/cards.h"
#include "minigames/crane/crane.h"
#include "minigames/icecream/icecream.h"
#include "minigames/swing/swing.h"

namespace pemma {

void add_minigame_places(Places& places) {
  places[Room::balloons] = balloons_place();
  places[Room::basketball] = basketball_place();
  places[Room::book] = book_place();
  places[Room::cards] = cards_place();
  places[Room::crane] = crane_place();
  places[Room::icecream] = icecream_place();
  places[Room::swing] = swing_place();
}

}  // namespace pemma
