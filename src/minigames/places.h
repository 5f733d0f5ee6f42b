/*
 * Declares the call that enters the mini games' places in the table.
 */
#pragma once

#include "core/place.h"

namespace pemma {

void add_minigame_places(Places& places);

}  // namespace pemma
