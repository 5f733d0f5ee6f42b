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

/// Brings on the narrator, for the steps from 0 to `last_step`.
void sc_create_tutorial(Game& game, Tutorial tutorial, int last_step = 0);

/// Draws the narrator, if there is one.
void sc_draw_gui_general_3(Game& game, Canvas& canvas);
/// False while there is none, or she has faded out.
bool narrator_is_visible(const Game& game);
bool narrator_has_voice_line(const Game& game);
/// Where the narrator's box stands, while it shows.
std::optional<Box> narrator_box(const Game& game);
/// What mom covers, while she shows.
std::optional<Box> mom_box(const Game& game);
void remove_narrator(Game& game);

/// Puts up the "Skip Tutorial" button, unless it is there or the tutorial is finished. It lasts from room to room.
void create_skip_button(Game& game);
/// Counts the whole tutorial as finished.
void sc_skip_tutorial(Game& game);

}  // namespace pemma
