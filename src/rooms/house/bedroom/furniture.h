#pragma once

#include "core/basics.h"

// The bedroom's props, family by family.

namespace pemma {

/// Gives the bed.
Object& create_bed(Game& game);
void create_bedroom_seat(Game& game);
/// The door, the books and the wardrobe.
void create_bedroom_entrances(Game& game);
void create_lamp(Game& game);
void create_candy_jar(Game& game);

/// While the lamp is off: blacks out everything but the lamp.
void draw_darkness(Game& game, Canvas& canvas);
bool sc_is_touching_candies(const Game& game);
void draw_carried_candy(Game& game, Canvas& canvas);

}  // namespace pemma
