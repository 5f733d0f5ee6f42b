/*
 * Enters the bathroom, the mirror and the bathtub in the table of places, each under its own Room
 * key.
 */
#include "rooms/bathroom/places.h"

#include "core/place.h"
#include "rooms/bathroom/bathtub/bathtub_room.h"
#include "rooms/bathroom/mirror/mirror_room.h"
#include "rooms/bathroom/room/bathroom.h"

namespace pemma {

void add_bathroom_places(Places& places) {
  places[Room::bathroom] = bathroom_place();
  places[Room::mirror] = mirror_place();
  places[Room::bathtub] = bathtub_place();
}

}  // namespace pemma
