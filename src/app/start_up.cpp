#include "app/start_up.h"

#include <algorithm>

#include "app/gui_general.h"
#include "core/record/save_keys.h"
#include "core/save.h"
#include "progression/daily_gift.h"
#include "services/analytics.h"
#include "services/notifications.h"

namespace pemma {
namespace {

constexpr double narrow_cut = 240 * sf;

bool is_four_by_three(PixelSize display) {
  const double ratio = static_cast<double>(display.width) / display.height;
  return nearly(ratio, 4 / 3.0) || nearly(ratio, 3 / 4.0);
}

/// Two tablets that are not quite 4:3 once their system bars are taken off.
bool is_nearly_square_tablet(PixelSize display) {
  return display == PixelSize{2048, 1374} || display == PixelSize{1536, 1886};
}

/// Forgets all progress, and the notifications that belong to it.
void sc_delete_save_files(Game& game) {
  for (const auto* section : {"stats", "scores", "achievement", "inventory", "currency", "stats_pemma", "tutorial",
                              "stats_cat", "cat", "pemma", "lock_status", "time"})
    game.save.erase_section(section);
  for (int row = 0; row < 9; ++row) game.save.erase_section(SaveName("prop", row).text());
  for (int tab = 0; tab < catalog_tab_count; ++tab)
    game.save.erase_section(SaveName("shop_", sc_get_key_string(Tab{tab})).text());
  for (const auto* tag : {"daily_utc", "daily_reminder", "woke_up"}) sc_cancel_notification(game, tag);
}

void count_launch(Game& game) {
  const double launches = std::max(0.0, game.save.read("stats", "times_played", 0)) + 1;
  sc_flurry(game, "Total times played: " + number_text(launches));
  sc_save_variable_ini(game, "stats", "times_played", launches);
}

/// Every store after the first full save holds the tutorial's flags, and nothing holds the coins or the child before
/// that. Without them a file of the days before stores marked their end was cut short.
bool was_cut_short(const Ini& save) {
  return !save.has_section("tutorial") && (save.has_section("currency") || save.has_section("stats_pemma"));
}

}  // namespace

void o_preload::update() {
  if (--frames_left_ == 0) game.change_room(game.number_of(Room::init));
}

o_init::o_init(Game& owner) : Object(owner) {
  if (was_cut_short(game.save)) game.save.keep_as_damaged();
  judge_save(game);
  if (game.save.read("tutorial", "gave_energy", 0) == 0) {
    // A tutorial left unfinished begins afresh. What she had is kept, should it be more than that: a flag lost to
    // a damaged disk would otherwise take all of it.
    if (holds_more_than_a_new_game(game, daily_gift_coins(game, 1))) game.save.keep_a_copy();
    sc_delete_save_files(game);
  }

  const PixelSize display = game.display.size();
  if (is_four_by_three(display) || is_nearly_square_tablet(display)) game.global.f_x = narrow_cut;
  game.room_size = {1920 * sf - 2 * game.global.f_x, 1080 * sf};

  count_launch(game);
  game.create<o_gui_general>();
  sc_flurry(game, "f_x: " + number_text(game.global.f_x));
  sc_flurry(game, "fs: " + number_text(Global::fs));
  game.change_room(static_cast<int>(Room::info) + (is_four_by_three(display) ? room_43m_offset : 0));
}

}  // namespace pemma
