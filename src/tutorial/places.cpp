#include "tutorial/places.h"

#include "tutorial/home_screen.h"

namespace pemma {

void add_front_end_places(Places& places) { places[Room::logo] = home_screen(); }

}  // namespace pemma
