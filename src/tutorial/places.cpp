/*
 * Fills the table's slots for the logo and intro rooms.
 */
#include "tutorial/places.h"

#include "tutorial/home_screen.h"
#include "tutorial/story/story.h"

namespace pemma {

void add_front_end_places(Places& places) {
  places[Room::logo] = home_screen();
  places[Room::intro] = intro_story();
}

}  // namespace pemma
