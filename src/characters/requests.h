#pragma once

#include "core/basics.h"
#include "engine/assets/handles.h"

namespace pemma {

/// Something that the child or the cat can ask for.
// clang-format off
enum Request {
  request_none = -1,
  // Quick-use items
  request_lollipop, request_balloon, request_happiness_potion,
  // Living room
  request_sofa_jump, request_swim, request_candles, request_fireplace, request_table_vase, request_tv,
  request_fish_tank,
  // Kitchen
  request_wash_dishes, request_oven, request_fridge, request_juice, request_toast,
  // Bathroom
  request_use_toilet, request_bath, request_mirror, request_brush_teeth, request_mop,
  // Bedroom
  request_candies, request_sleep, request_math_book, request_play_toy, request_dress_up,
  // Park
  request_swing, request_balloons_game, request_icecream_game, request_basketball, request_cards, request_crane,
  // Only ever shown
  request_clean_poop, request_clean_pee, request_tutorial_toy, request_tutorial_dress, request_minigame,
  // The cat's
  request_cat_food, request_cat_ball, request_cat_bed,
};
// clang-format on

/// What the child or the cat wants just now, and when she shows it and changes her mind.
struct Wish {
  /// Takes note of an activity. True when it meets the wish, which never pays twice in a row.
  bool met_by(Request kind);

  Request current = request_none;
  Request previous_completed = request_none;
  double request_item_steps = 660;    ///< idle frames until it is shown
  double request_reset_steps = 3000;  ///< idle frames until it is replaced
};

/// An activity reports that it was used. If the child asked for it, she is paid a heart and a coin.
void sc_set_request_reward(Game& game, Request kind);
/// Likewise for the cat, who pays a coin.
void sc_set_cat_request_reward(Game& game, Request kind);

/// Draws something for the child to ask for in the present room.
Request sc_get_request_item_sprite(Game& game);
/// False for the quick-use items.
bool sc_is_request_unlocked(const Game& game, Request kind);

struct BubbleIcon {
  Picture picture{};
  int frame = 0;
  double scale = sf;
};

/// The frame of `request_minigame` is the game's number.
BubbleIcon icon_of(Request kind, int frame = 0);
/// Draws a speech bubble, which opens from the speaker towards the middle of the room.
void sc_draw_request_bubble(const Game& game, Canvas& canvas, Point at, const BubbleIcon& icon, double speaker_x);
/// The same, with its tail at the side of a figure's head. `temple` is in design units from her origin, at scale 1.
void draw_wish_bubble(const Game& game, Canvas& canvas, const Instance& speaker, Point temple, const BubbleIcon& icon);
/// Where that bubble stands.
Box wish_bubble_area(const Game& game, const Instance& speaker, Point temple);

}  // namespace pemma
