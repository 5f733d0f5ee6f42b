/*
 * Drops a column of room buttons out of one HUD button and takes them back. While the menu is
 * open, its update creates the buttons one by one, and each flies to its own destination_y.
 * Closing sets flying_back on them; each then returns, destroys itself and calls button_returned,
 * which lowers buttons_spawned_. That count decides both what drops next and whether the menu may
 * close.
 */
#include "ui/legacy/room_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/ui/hud.h"
#include "assets/ui/legacy.h"
#include "flow/sound.h"
#include "ui/dialogs/dialogs.h"
#include "ui/legacy/dialog.h"

namespace pemma {
namespace {

/// In the order in which they drop, the lowest first.
constexpr std::array column{MenuRole::shop,   MenuRole::pool,     MenuRole::bedroom,
                            MenuRole::living, MenuRole::bathroom, MenuRole::kitchen};
constexpr double pitch = 88;
constexpr double flight_speed = 20;
constexpr double frames_between_drops = 6;
constexpr double swollen = 1.1 * sf;
constexpr TapGate panels = TapGate::any_dialog | TapGate::level_up | TapGate::result_panel | TapGate::shop;

constexpr MoodBand overall_band(double level) {
  // Both limits belong to the lower band: 0.33 is still low and 0.66 still middle.
  if (level <= 0.33) return mood_band_low;
  return level <= 0.66 ? mood_band_mid : mood_band_high;
}

}  // namespace

o_gui_room_button::o_gui_room_button(Game& owner, Point at, MenuRole role)
    : OlderButton(owner, at, s_gui_menu_button, in_a_menu),
      Blocker(TapGate::old_room_button),
      start_y(at.y),
      destination_y(at.y),
      index_(role) {
  on_pause = OnPause::keep;
  // The menu paints these buttons from its own draw_gui, which puts them beneath the menu button.
  visible = false;
  if (role == MenuRole::shop) frame = face_shop;
  sc_play_sound(game, sd_gui_woosh);
}

void o_gui_room_button::update() {
  // Returning here skips the press handling, so a button on its way back cannot be tapped.
  if (flying_back) return fly_back();
  // A press shrinks the button, and growing it at the same time would work against that.
  if (!pressed()) resize(1, 0.05);
  approach(pos.y, destination_y, flight_speed);
  OlderButton::update();
}

void o_gui_room_button::fly_back() {
  const bool home = approach(pos.y, start_y, flight_speed);
  // Shrinking waits until the button is within one and a half picture heights of its start.
  if (pos.y - start_y <= 1.5 * game.library.height(picture)) resize(0, 0.1);
  if (!home) return;
  sc_play_sound(game, sd_gui_woosh);
  destroy();
  for (auto& menu : game.each<o_gui_room_menu>()) menu.button_returned();
}

void o_gui_room_button::resize(double target, double rate) {
  approach(scale.x, target, rate);
  scale.y = scale.x;
}

bool o_gui_room_button::takes_taps() const {
  // The exact comparisons rely on approach landing on its target. From a scale of 0.1, in steps of
  // 0.05, a button needs 18 updates before it is full size.
  return scale.x == 1 && pos.y == destination_y && !blocked(game, TapGate::balloons);
}

void o_gui_room_button::tapped() {
  if (index_ == MenuRole::music) record._music = !record._music;
  if (index_ == MenuRole::sound) record._sound = !record._sound;
  const MenuRoom* target = room_for(index_);
  if (!target) return;

  if (game.room() == target->room) {
    sc_create_dialog(game, fmt::format("You are already at the {}, try a different room!", target->name));
  } else if (target->room == Room::pool && !pool_is_open(game)) {
    sc_create_gui_dialog_external(game, dlg_unlock_early,
                                  {.item = Item::swimming_pool, .unlock_price = 2000, .level = 4});
  } else {
    travel_to(game, target->room);
  }
}

void o_gui_room_button::sc_gui_draw_room_button(Canvas& canvas) const {
  draw_self(canvas);
  const MenuRoom* target = room_for(index_);
  const MenuIcon icon = icon_for(index_);
  if (!target || !icon.picture) return;

  const Scale size = scale * icon.size;
  canvas.draw(icon.picture, pos, {.scale = size, .alpha = 0.5});
  if (const double level = record._mood.at(target->need).level; level > 0 && level <= 1) {
    const Box whole = game.library.box(icon.picture);
    // The cut keeps the lower part of the icon: at a level of 0.25 and a height of 100 it runs
    // from 75 to 100. Painted at full strength over the faint icon, it looks like a filling gauge.
    // A level of 0 leaves just the faint one.
    const Box filled{0, whole.height() * (1 - level), whole.width(), whole.height()};
    canvas.draw_part(icon.picture, filled, pos + (whole.top_left() + filled.top_left()) * size, {.scale = size});
  }
  if (index_ == MenuRole::pool && !pool_is_open(game))
    canvas.draw(s_gui_lock, pos + Point{8 * sf * scale.x - width() / 2, 0}, {.scale = scale * (0.7 * sf)});
}

o_gui_room_button& sc_create_mood_button(const Object& maker, MenuRole role) {
  // The button starts at its maker's place, which is also where it flies back to. Its destination
  // is that same place until the caller sets another.
  auto& button = maker.game.create<o_gui_room_button>(maker.pos, role);
  button.scale = 0.1;
  return button;
}

o_gui_room_menu::o_gui_room_menu(Game& owner, Point at)
    : HudControl(owner, at, s_hud_button),
      press_(*this, {.gate = panels | TapGate::curtain | TapGate::narrator | TapGate::inventory,
                     .reach = 2 * factor,
                     .on_screen = true,
                     .shrinks = true,
                     .slide_off_cancels = true}) {
  persistent = true;
  depth = layer::hud_buttons - 1;
}

void o_gui_room_menu::room_started() {
  press_.cancel();
  open_ = false;
  // This object persists from room to room. A count left at 6 would make the menu open without
  // dropping a single button.
  buttons_spawned_ = 0;
  spawn_steps_.stop();
  pause_alpha_ = 0;
  scale = sf;
  alpha = 1;
}

bool o_gui_room_menu::has_a_place_here() const { return !is_front_end(game.room()) && !sc_is_in_minigame(game); }

void o_gui_room_menu::update() {
  if (!has_a_place_here()) return;
  if (blocked(game, TapGate::narrator)) {
    alpha = 0.1;
  } else {
    approach(alpha, game.room() == Room::shop ? 0 : 1, 0.1);
  }

  // The inventory button draws the veil, for both of them.
  approach(pause_alpha_, open_ ? 0.6 : 0, 0.05);
  // The value is shared with the inventory, so the larger one wins and neither of them lightens
  // the other's veil.
  record.inventory_alpha_value = std::max(record.inventory_alpha_value, pause_alpha_);
  if (open_) sc_spawn_mood_buttons();
  // Undoes the swelling from button_returned in about ten steps. A scale below sf, as under a
  // press, is left to the press.
  if (scale.x > sf) approach(scale.x, sf, 0.01 * sf);
  scale.y = scale.x;
  // The full alpha required here keeps the menu closed to taps in the shop, where it fades out,
  // and until it has faded back in after the narrator.
  if (press_.released_inside(alpha == 1)) toggle();
}

void o_gui_room_menu::toggle() {
  if (!open_) {
    // Room buttons still flying back hold this gate, so the menu cannot reopen before the last one
    // is gone.
    open_ = !blocked(game, TapGate::old_room_button);
  } else if (buttons_spawned_ == std::ssize(column)) {
    open_ = false;
    spawn_steps_.stop();
    for (auto& button : game.each<o_gui_room_button>()) button.flying_back = true;
  }
}

void o_gui_room_menu::sc_spawn_mood_buttons() {
  if (buttons_spawned_ == std::ssize(column) || !spawn_steps_.due(game)) return;
  // Taken before the count goes up: the first button gets place 6 and lands 528 below the menu,
  // the last gets place 1 and lands 88 below.
  const auto place = static_cast<double>(std::ssize(column) - buttons_spawned_);
  sc_create_mood_button(*this, column.at(buttons_spawned_++)).destination_y = pos.y + place * pitch;
  spawn_steps_.start(frames_between_drops);
}

void o_gui_room_menu::button_returned() {
  // The floor of 0 covers a button that comes back after room_started has cleared the count.
  buttons_spawned_ = std::max(0, buttons_spawned_ - 1);
  scale = swollen;
}

void o_gui_room_menu::draw_gui(Canvas& canvas) {
  if (!has_a_place_here()) return;
  // Painted first, so that the column slides out from behind the menu button.
  for (const auto& button : game.each<o_gui_room_button>()) button.sc_gui_draw_room_button(canvas);
  draw_self(canvas);
  if (open_) canvas.draw(picture, pos, {.scale = scale, .tint = {0, 255, 0}, .alpha = 0.6});
  canvas.draw(s_gui_mood_face, pos - Point{0, sf},
              {.frame = overall_band(record._mood.at(need_overall).level), .scale = scale * 0.66, .alpha = alpha});
}

}  // namespace pemma
