/*
 * Fills the caller's Places with the four rooms of the house, passing it to each room's own
 * function.
 */
#include "rooms/house/places.h"

#include "rooms/house/bedroom/bedroom.h"
#include "rooms/house/living/living_room.h"
#include "rooms/house/tv/tv_room.h"
#include "rooms/house/wardrobe/wardrobe_room.h"

namespace pemma {

void add_house_places(Places& places) {
  add_living_room(places);
  add_tv_room(places);
  add_bedroom(places);
  add_wardrobe_room(places);
}

}  // namespace pemma
