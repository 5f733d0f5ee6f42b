/*
 * Runs the round buttons along the top: an update fades the button, follows its press and, on a
 * release inside it, acts by role. Roles with a Shortcut hand over to it; the others toggle the
 * fan-out, change rooms or pause. The inventory button alone owns a FanOut, and the code tests for
 * that object to recognise the role. The buttons persist from room to room, so reset() has to
 * bring them back to rest. Drawing and tapping both depend on has_a_place_here().
 */
#include "ui/hud/button_general.h"

#include "assets/ui/hud.h"
#include "core/badges.h"
#include "core/pause.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/shortcuts.h"

namespace pemma {
namespace {

struct Face {
  Point spot;  ///< in the design space
  Picture icon;
};

/// In the order of HudButton.
constexpr std::array<Face, hud_button_count> faces{{
    {{298, 51}, s_hud_pause},
    {{408, 51}, s_hud_worldmap},
    {{518, 51}, s_hud_inventory},
    {{1104, 93}, s_hud_kitchen},
    {{1214, 93}, s_hud_bathroom},
    {{1324, 93}, s_hud_living},
    {{1434, 93}, s_hud_bedroom},
    {{1544, 93}, s_hud_pool},
}};

// Indexes by the enum's value, so the table must keep the order of HudButton.
constexpr const Face& face_of(HudButton role) { return faces.at(static_cast<std::size_t>(role)); }

constexpr double pressed_size = 0.95;
constexpr double padlock_size = 0.6;
constexpr TapGate panels = TapGate::dialog | TapGate::level_up | TapGate::result_panel | TapGate::shop;

PressRules rules_for(const Game& game, HudButton role) {
  const TapGate always = panels | TapGate::curtain | TapGate::narrator | TapGate::old_dialog;
  // Only the room shortcuts heed the inventory gate; a tap on the inventory button must still get
  // through to put its fan-out away. The release margin at an sf of 0.5 is 1 - 0.475 = 0.525 of
  // the picture's width.
  return {.gate = shortcut_of(role) ? always | TapGate::inventory : always,
          .reach = 2 * factor,
          .on_screen = true,
          .slide_off_cancels = true,
          .release_margin = game.library.width(s_hud_button) * (1 - pressed_size * sf)};
}

// The comparisons are strict: 0.33 itself is already the middle band, and 0.66 the high one.
constexpr MoodBand band_of(double level) {
  if (level < 0.33) return mood_band_low;
  return level < 0.66 ? mood_band_mid : mood_band_high;
}

}  // namespace

o_gui_button_general::o_gui_button_general(Game& owner, HudButton which)
    : HudControl(owner, owner.at_design(face_of(which).spot), s_hud_button),
      role(which),
      press_(*this, rules_for(owner, which)) {
  persistent = true;
  depth = layer::hud_buttons;
  if (role == HudButton::inventory) fan_out_.emplace(*this);
}

void o_gui_button_general::reset() {
  // A press begun in the old room must not end as a tap in the next one.
  press_.cancel();
  scale = sf;
  alpha = 1;
  if (fan_out_) fan_out_->reset();
}

bool o_gui_button_general::has_a_place_here() const {
  return !is_front_end(game.room()) && (role == HudButton::pause || !sc_is_in_minigame(game));
}

void o_gui_button_general::update() {
  // Comes before the early return, so that losing focus can pause the game even while a panel
  // blocks the buttons.
  if (role == HudButton::pause) pause_when_focus_is_lost();
  if (!has_a_place_here() || blocked(game, panels)) return;
  fade();
  if (fan_out_) {
    answer_back_key();
    fan_out_->update();
  }
  follow_press();
}

void o_gui_button_general::pause_when_focus_is_lost() {
  const bool away = game.input.suspended || !game.input.focused;
  // Relies on the order of Room: logo and whatever comes before it do not pause.
  const bool may_pause = game.room() > Room::logo && game.room() != Room::shop && game.curtain_idle();
  if (away && may_pause && !record._demo2in1) sc_create_pause_panel(game);
}

void o_gui_button_general::answer_back_key() {
  // Unlike a tap on the button, the back key is ignored during the tutorial without asking
  // refuse_during_tutorial.
  if (!game.input.back_key || !fan_out_->is_open() || !game.tutorial_finished()) return;
  if (blocked(game, TapGate::narrator | TapGate::curtain | TapGate::old_pause_menu | TapGate::old_room_button)) return;
  sc_play_sound(game, sd_click);
  fan_out_->put_away();
}

void o_gui_button_general::fade() {
  if (blocked(game, TapGate::narrator)) {
    // Set at once rather than approached. Since follow_press() acts only at alpha 1, the button
    // stays out of use until it has faded back in.
    alpha = 0.1;
    return;
  }
  const Room room = game.room();
  double target = 1;
  if (fan_out_ && fan_out_->is_open()) {
    target = is_idle_room(room) ? 1 : 0.5;
  } else if (fan_out_ && (is_activity(room) || room == Room::shop)) {
    target = 0;
  }
  approach(alpha, target, 0.1);
}

void o_gui_button_general::follow_press() {
  // The exact comparison relies on approach() ending on its target, not just near it.
  const Press::Event event = press_.update(alpha == 1);
  if (event == Press::Event::none) return;
  // A press shrinks the current size, so one made during the fan-out's swell starts at 1.1 * 0.95
  // = 1.045 times sf. Every other event, a cancelled press included, restores sf.
  scale = event == Press::Event::began ? scale * pressed_size : sf;
  if (event == Press::Event::released_inside && alpha == 1) act();
}

void o_gui_button_general::act() {
  if (const Shortcut* shortcut = shortcut_of(role)) {
    shortcut->follow(game);
  } else if (role == HudButton::inventory) {
    toggle_inventory();
  } else if (role == HudButton::map) {
    go_to_map_or_home();
  } else {
    sc_create_pause_panel(game);
  }
}

void o_gui_button_general::go_to_map_or_home() {
  if (game.room() == Room::worldmap) {
    if (!refuse_during_tutorial(game)) sc_goto_room(game, Room::logo);
    return;
  }
  const bool off_to_the_first_shopping = record._tutorial_initial_dress && !record._tutorial_initial_shop;
  // The first shopping trip leads over the map, so it is tested first, and the tutorial's refusal
  // is then not even asked for.
  if (!off_to_the_first_shopping && refuse_during_tutorial(game)) return;
  record.mini_game = game_none;
  record.came_from_shop = false;
  sc_goto_room(game, Room::worldmap);
}

void o_gui_button_general::toggle_inventory() {
  if (fan_out_->is_open()) {
    if (!refuse_during_tutorial(game)) fan_out_->put_away();
  } else if (!blocked(game, TapGate::inventory | TapGate::old_room_button) && !refuse_during_tutorial(game)) {
    // Reached only when no gate is closed and the tutorial does not refuse; closing asks the
    // tutorial alone.
    fan_out_->open();
    sc_flurry(game, "Clicked on Inventory button");
  }
}

void o_gui_button_general::draw_gui(Canvas& canvas) {
  if (has_a_place_here()) sc_draw_button_general(canvas);
}

void o_gui_button_general::sc_draw_button_general(Canvas& canvas) const {
  const auto* question = game.first<ExitQuestion>();
  // While the question is open, the buttons are bare discs and pause is not drawn at all. The
  // inventory button is exempt through its fan-out.
  const bool blank = question && question->exit_game && !fan_out_;

  // Drawn first, so that the veil and the items lie beneath the button.
  if (fan_out_) fan_out_->draw(canvas);
  if (!blank || role != HudButton::pause) draw_self(canvas);
  if (blank) return;

  if (fan_out_ && fan_out_->is_open())
    canvas.draw(picture, pos, {.scale = scale, .tint = {0, 255, 0}, .alpha = 0.6 * alpha});
  if (const Shortcut* shortcut = shortcut_of(role)) draw_need(canvas, shortcut->need);
  draw_icon(canvas);
  // At rest scale equals sf, which cancels out and leaves 0.6; a pressed button shrinks its
  // padlock along with itself.
  if (padlocked()) draw_padlock(canvas, padlock().at, scale * (padlock_size / sf), alpha);
  sc_draw_unlock_effect(game, canvas, *this, alpha);
}

void o_gui_button_general::draw_need(Canvas& canvas, Need need) const {
  const double level = record._mood.at(need).level;
  // Spreads the level over the frames: 11 frames at a level of 0.5 give rounded(10 * 0.5) = 5.
  const int meter_frame = rounded((game.library.frames(s_hud_button_filled) - 1) * level);
  canvas.draw(s_hud_button_filled, pos, {.frame = meter_frame, .scale = scale, .alpha = alpha});
  canvas.draw(s_gui_mood_face, pos + Point{0, 50} * scale,
              {.frame = band_of(level), .scale = scale * 0.32, .alpha = alpha});
}

void o_gui_button_general::draw_icon(Canvas& canvas) const {
  const bool leads_home = role == HudButton::map && game.room() == Room::worldmap;
  const bool greyed = role == HudButton::pool && !is_unlocked(game, Item::swimming_pool);
  // The flag doubles as the frame number: 0 is the normal icon, 1 the grey one.
  canvas.draw(leads_home ? s_hud_home : face_of(role).icon, pos, {.frame = greyed, .scale = scale, .alpha = alpha});
}

bool o_gui_button_general::padlocked() const {
  if (const Shortcut* shortcut = shortcut_of(role)) return !shortcut->unlocked(game);
  if (fan_out_) return !fan_out_->is_open() && !game.tutorial_finished();
  if (role == HudButton::pause) return false;
  // On the map the button leads home and stays locked until the tutorial ends; elsewhere it opens
  // with the first dress.
  return game.room() == Room::worldmap ? !game.tutorial_finished() : !record._tutorial_initial_dress;
}

Padlock o_gui_button_general::padlock() const { return {pos + Point{14, 23} * scale, padlock_size}; }

std::optional<Padlock> o_gui_button_general::padlock_for(Item item) const {
  return role == HudButton::pool && item == Item::swimming_pool ? std::optional(padlock()) : std::nullopt;
}

o_gui_button_general* find_hud_button(const Game& game, HudButton role) {
  for (auto& button : game.each<o_gui_button_general>())
    if (button.role == role) return &button;
  return nullptr;
}

}  // namespace pemma
