#pragma once

#include "core/catalog.h"

namespace pemma {

class o_pemma;

/// Starts her play with a toy: a pose of her own, or a toy that is put down beside her.
void sc_spawn_bedroom_toy(o_pemma& her, Item toy);

/// Whether a toy stands on the floor or is held.
bool toy_is_out(const Game& game);
/// That, or she is in a pose with one.
bool toy_is_playing(const Game& game);
/// The toys share the child's place in the depth order.
void draw_play_toys(Game& game, Canvas& canvas);

}  // namespace pemma
