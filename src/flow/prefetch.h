#pragma once

#include "core/basics.h"
#include "engine/assets/library.h"

namespace pemma {

/// Starts loading the sounds that every room uses.
void load_first_sounds(Game& game);
/// Loads what the next room draws and frees the rest, so that nothing is loaded while the curtain is open.
void sc_load_next_textures(Game& game);
/// Starts the load of the next room's sounds if need be, and says whether it has ended.
bool next_sounds_are_loaded(Game& game);
/// Whether the files of all that the next room draws and plays are here. In a browser most come while she plays,
/// and asking brings the next room's first; `lost` when one of them could not be had.
Arrival next_room_arrival(Game& game);

}  // namespace pemma
