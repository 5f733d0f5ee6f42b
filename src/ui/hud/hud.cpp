/*
 * Builds, resets and draws the HUD, mostly by passing each call on to the top bar, the buttons or
 * the mini-game boxes. Drawing is split into one function for the bar and one for the room's
 * overlays. The heart's pulses are not kept here: functions set counters in the game's record, and
 * the bar runs them down when it is animated or sparkles.
 */
#include "ui/hud/hud.h"

#include "characters/cat/cat.h"
#include "core/place.h"
#include "progression/cauldron.h"
#include "progression/rewards.h"
#include "ui/hud/button_general.h"
#include "ui/hud/edge_buttons.h"
#include "ui/hud/minigame_bars.h"
#include "ui/hud/top_bar.h"

namespace pemma {

void create_hud(Game& game) {
  game.create<o_top_bar>();
  // Roles are cast from 0 upwards, so HudButton has to count without gaps.
  for (int role = 0; role < hud_button_count; ++role) game.create<o_gui_button_general>(static_cast<HudButton>(role));
}

void reset_hud(Game& game) {
  for (auto& button : game.each<o_gui_button_general>()) button.reset();
  game.record.coins_earned = 0;
  game.record.coins_icon_scale = 1;
  game.record.coins_icon_scale_steps = 0;
}

void puff_hud_padlock(Game& game, HudButton button) {
  if (const auto* owner = find_hud_button(game, button))
    sc_create_unlock_effect(game, owner->padlock().at, owner->padlock().scale, *owner);
}

void cheer_level_heart(Game& game) {
  game.record.heart_icon_scale_steps = 3;
  game.record.exp_scale = 1.1;
  // Zero turns arm sparkle(), which returns at once while the count is negative.
  game.record.exp_turns = 0;
}

void update_top_hud(Game& game) {
  if (auto* bar = game.first<o_top_bar>()) bar->animate();
}

void pulse_level_heart(Game& game) {
  if (auto* bar = game.first<o_top_bar>()) bar->sparkle();
}

void sc_draw_gui_general_1(Game& game, Canvas& canvas) {
  const auto* bar = game.first<o_top_bar>();
  if (!bar || game.room() == Room::info || blocked(game, TapGate::screenshot)) return;
  draw_cauldron_dimmer(game, canvas);
  sc_draw_exp_text(game, canvas);
  draw_edge_buttons(game, canvas);
  // Front-end rooms get the dimmer, the experience text and the edge buttons, but nothing of the
  // bar.
  if (is_front_end(game.room())) return;
  if (game.record.mini_game != game_none) return draw_minigame_bars(game, canvas);

  bar->draw_hearts(canvas);
  if (const auto* skip = game.first<SkipButton>()) skip->draw_in_top_bar(canvas);
  bar->draw_boxes(canvas);
}

void sc_draw_gui_general_2(Game& game, Canvas& canvas) {
  draw_cleaning_cloth(game, canvas);
  game.place().overlays(game, canvas);
}

bool sc_is_touching_gui_buttons(const Game& game) {
  const Point pointer = game.input.screen_pointer;
  // A fully faded control does not count, nor does the level bar, which covers() leaves out.
  for (const auto& control : game.each<HudControl>())
    if (control.alpha > 0 && control.is_near(pointer)) return true;
  const auto* bar = game.first<o_top_bar>();
  return bar && bar->covers(pointer);
}

}  // namespace pemma
