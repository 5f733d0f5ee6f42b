#pragma once

#include <optional>

#include "core/basics.h"

namespace pemma {

enum Tutorial : int {
  tut_worldmap = 0,
  tut_living = 1,
  tut_kitchen = 2,
  tut_kitchen2 = 3,
  tut_bathroom = 4,
  tut_bathroom2 = 5,
  tut_bathroom3 = 6,
  tut_bedroom1 = 7,
  tut_bedroom2 = 8,
  tut_bedroom4 = 10,
  tut_wardrobe = 11,
  tut_wardrobe2 = 12,
  tut_shop1 = 13,
  tut_shop2 = 14,
  tut_park1 = 15,
  tut_park2 = 16,
  tut_bed_sleep = 17,
  tut_bed_sleep2 = 18,
  tut_request_park = 19,
  tut_request_bedroom2 = 20,
  tut_energy_potion = 21,
  tut_gave_energy_potion = 22,
  tut_living2 = 112,
  tut_living3 = 113,
  tut_kitchen3 = 114,
  tut_bathtub = 115,
  tut_happiness = 116,
  tut_icecream = 117,
};

// What any layer may ask of the tutorial; the tutorial fills in `Places`' hooks that answer.

/// Brings on the narrator, for the steps from 0 to `last_step`.
void sc_create_tutorial(Game& game, Tutorial tutorial, int last_step = 0);
/// False while there is no narrator, or she has faded out.
bool narrator_is_visible(const Game& game);
/// What mom covers while she stands on the screen, speaking or left standing after she spoke.
std::optional<Box> where_mom_stands(const Game& game);

}  // namespace pemma
