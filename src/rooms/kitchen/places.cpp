/*
 * Fills the kitchen's share of the table of places, one entry for the room and one per close-up.
 */
#include "rooms/kitchen/places.h"

#include "core/place.h"
#include "rooms/kitchen/rooms.h"

namespace pemma {

void add_kitchen_places(Places& places) {
  places[Room::kitchen] = kitchen_place();
  places[Room::oven] = oven_place();
  places[Room::juice] = juice_place();
  places[Room::fridge] = fridge_place();
  places[Room::sink] = sink_place();
}

}  // namespace pemma
