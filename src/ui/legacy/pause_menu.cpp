/*
 * Runs the older pause menu: its round buttons, its trophies and the veil. A button carries one
 * MenuRole, and a tap on it goes through a fixed order: a disabled button does nothing, a room is
 * visited, a new quality is set, and the rest is a switch over single actions. Buttons and
 * trophies read the record whenever they draw, so a changed setting shows without any message
 * between them.
 */
#include "ui/legacy/pause_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/ui/dialogs.h"
#include "assets/ui/legacy.h"
#include "core/quality.h"
#include "core/veil.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "progression/challenges.h"
#include "ui/bag/quick_use.h"
#include "ui/hud/button_general.h"
#include "ui/legacy/challenge_counter.h"
#include "ui/legacy/dialog.h"

namespace pemma {
namespace {

struct TrophyGoal {
  std::string_view game;
  int level;
};

/// By Trophy.
constexpr std::array<TrophyGoal, 5> goals{{
    {"Burst the Balloon", 12},
    {"Cards Match", 10},
    {"Icecream Time", 15},
    {"Happy Swing", 10},
    {"Toy Crane", 12},
}};

}  // namespace

o_gui_pause_button::o_gui_pause_button(Game& owner, Point at, MenuRole role)
    : OlderButton(owner, at, role == MenuRole::exit ? s_gui_external_exit : s_gui_menu_button, in_a_menu),
      Blocker(TapGate::old_pause_menu),
      index_(role) {
  if (role == MenuRole::challenges) frame = face_challenges;
}

void o_gui_pause_button::update() {
  // Worked out at each update, because unlocking everything turns that very button off while the
  // menu is still up.
  alpha = enabled() ? 1 : 0.5;
  OlderButton::update();
}

std::optional<Quality> o_gui_pause_button::quality() const {
  if (index_ < MenuRole::quality_high || index_ > MenuRole::quality_low) return std::nullopt;
  // The three quality roles must stay consecutive and in the order of Quality: quality_low is 21,
  // and 21 - 19 gives 2.
  return Quality{static_cast<int>(index_) - static_cast<int>(MenuRole::quality_high)};
}

bool o_gui_pause_button::enabled() const {
  // A lower number is a higher quality. With _max_quality at 1, level 0 is disabled while 1 and 2
  // can be chosen.
  if (const auto level = quality()) return *level >= record._max_quality;
  return index_ != MenuRole::unlock_everything || std::ranges::count(record._is_unlocked, false) > 0;
}

void o_gui_pause_button::tapped() {
  // The base class still lets a disabled button be pressed and shrink, so the release has to be
  // dropped here.
  if (!enabled()) return;
  if (const MenuRoom* target = room_for(index_)) return visit(target->room);
  // A tap on the quality already set falls through to the switch, whose default does nothing.
  if (const auto level = quality(); level && level != record._quality) return sc_set_quality(game, *level);

  switch (index_) {
    case MenuRole::music:
      // The flag is flipped first, as the volume on the next line is chosen by its new value.
      record._music = !record._music;
      return sc_set_sound_volume(game, record._music ? music_level : 0);
    case MenuRole::sound:
      record._sound = !record._sound;
      return;
    case MenuRole::challenges:
      return sc_create_challenge_dialog(game, "Challenges");
    case MenuRole::unlock_everything:
      record._is_unlocked.fill(true);
      return sc_check_all_unlocked(game);
    case MenuRole::coins:
      return earn(game, 1000, sd_coin_collect);
    case MenuRole::exit:
      return sc_create_exit_dialog(game);
    default:
      return;
  }
}

void o_gui_pause_button::visit(Room room) {
  if (game.room() == room) return;
  // For the other rooms pool_is_open is not asked. A closed pool gets an explanation in place of
  // the journey.
  if (room != Room::pool || pool_is_open(game)) return travel_to(game, room);
  sc_create_dialog(game,
                   "The Pool is locked. You must reach level 4 to unlock it.#Earn levels by doing activities, "
                   "together with Pemma.");
}

void o_gui_pause_button::draw_gui(Canvas& canvas) {
  draw_self(canvas);
  if (const auto level = quality()) return draw_quality(canvas, *level);
  if (index_ == MenuRole::challenges && sc_challenge_get_active_count(game) > 0)
    sc_gui_draw_challenge_counter(*this, canvas);

  const MenuIcon icon = icon_for(index_);
  if (!icon.picture) return;
  // A setting that is off fades its icon to 0.5 but leaves the button itself as it was.
  const bool off = (index_ == MenuRole::music && !record._music) || (index_ == MenuRole::sound && !record._sound);
  const Point lift{0, index_ == MenuRole::coins ? 2.0 : 0.0};
  canvas.draw(icon.picture, pos - lift, {.scale = scale * icon.size, .alpha = off ? 0.5 : alpha});
}

void o_gui_pause_button::draw_quality(Canvas& canvas, Quality level) const {
  const Scale size = scale * (0.9 * sf);
  if (level == record._quality) canvas.draw(picture, pos, {.scale = scale, .tint = {0, 255, 0}, .alpha = 0.6 * alpha});
  // The icon of the highest quality lies faintly beneath, and the level's own frame is painted
  // over it. Each alpha is multiplied by the button's, so on a disabled one 0.3 becomes 0.15.
  canvas.draw(s_gui_quality_icon, pos, {.frame = quality_high, .scale = size, .alpha = 0.3 * alpha});
  canvas.draw(s_gui_quality_icon, pos, {.frame = level, .scale = size, .alpha = alpha});
}

o_gui_pause_trophy::o_gui_pause_trophy(Game& owner, Point at, Trophy trophy)
    : OlderButton(owner, at, s_gui_trophy_pictures, {.gate = in_a_menu.gate, .on_screen = true, .shrinks = true}),
      trophy_(trophy) {
  // The trophies stand in a paused game and would not notice a tap without this.
  updates_while_paused = true;
  frame = trophy;
}

void o_gui_pause_trophy::tapped() {
  const TrophyGoal& goal = goals.at(trophy_);
  const std::string opening =
      record._achievement.at(trophy_)
          ? "Congratulations for earning this trophy, it shows your top#skill at the"
          : fmt::format("You can earn this trophy by reaching level {} at the very#fun", goal.level);
  // For the first goal, not yet won, this gives "You can earn this trophy by reaching level 12 at
  // the very#fun 'Burst the Balloon' mini game!"
  sc_create_dialog(game, fmt::format("{} '{}' mini game!", opening, goal.game));
}

void o_gui_pause_trophy::draw_gui(Canvas& canvas) {
  if (record._achievement.at(trophy_)) return draw_self(canvas);
  // A trophy not yet won keeps its outline but is filled with a single colour.
  canvas.draw(picture, pos, {.frame = frame, .scale = scale, .tint = {142, 51, 83}, .filter = Filter::silhouette});
}

o_gui_pause::o_gui_pause(Game& owner) : Object(owner) { depth = layer::older_veil; }

void o_gui_pause::draw_gui(Canvas& canvas) {
  if (paused) draw_veil(game, canvas, 0.8);
}

void sc_unpause_game(Game& game) {
  if (!game.record.paused) return;
  game.destroy_all<o_gui_pause_button>();
  game.activate_all();
  game.destroy_all<o_gui_inventory>();
  // The result is used without a test, so the inventory button must exist whenever the game is
  // paused and this is called. The trophies are not cleared here; they go in game_resumed.
  find_hud_button(game, HudButton::inventory)->fan_out().reset();
}

}  // namespace pemma
