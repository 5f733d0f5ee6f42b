#pragma once

#include "core/basics.h"

// The living room's props, family by family.

namespace pemma {

void create_living_doors(Game& game);
void create_sofas(Game& game);
void create_vases(Game& game);
void create_fish_tank(Game& game);
void create_fireplace(Game& game);
void create_candles(Game& game);
void create_wall_clock(Game& game);
void create_tv_set(Game& game);
void create_trolley(Game& game);
void create_park_coin(Game& game);

}  // namespace pemma
