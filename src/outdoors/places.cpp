/*
 * Registers the outdoor rooms by passing one table through each room's own function.
 */
#include "outdoors/places.h"

#include "outdoors/map/world_map.h"
#include "outdoors/park/park.h"
#include "outdoors/pool/pool.h"

namespace pemma {

void add_outdoor_places(Places& places) {
  add_world_map(places);
  add_park(places);
  add_pool(places);
}

}  // namespace pemma
