#include "core/energy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/sounds.h"
#include "core/child.h"
#include "core/controls/timers.h"
#include "core/place.h"
#include "core/save.h"
#include "core/sound.h"

namespace pemma {
namespace {

constexpr double refill_per_second = Record::_max_energy / seconds_to_refill;

constexpr bool costs_energy(Room room) {
  using enum Room;
  return is_one_of(room, {tv, book, oven, juice, bathtub, mirror, basketball, icecream, swing});
}

void fall_asleep(Game& game) {
  Record& record = game.record;
  record._can_play = false;
  make_child_sleepy(game);
  if (game.tutorial_finished()) record._next_room = Room::bedroom;
  record._pemma_room = game.number_of(game.tutorial_finished() ? Room::bedroom : game.room());
  sc_force_save(game);
  game.places.energy.schedule_wake_up(game);
}

/// By the time of day alone; seconds count only within the same minute.
double seconds_by_time_of_day(const Record& record, const Date& now) {
  const double hours = (now.hour - record._last_hour_played + 24) % 24;
  const int minutes = now.minute - record._last_minute_played;
  if (minutes != 0) return std::max(0.0, hours * seconds_per_hour + minutes * seconds_per_minute);
  const int seconds = now.second - record._last_second_played;
  return seconds < 0 ? 0 : hours * seconds_per_hour + seconds;
}

/// The real time since the time of day was saved, when the file knows it: by UTC, or else by the local date of the
/// last full save, which lies no later.
std::optional<double> seconds_really_away(const Game& game) {
  const Record& record = game.record;
  if (record._last_played_utc > 0) return game.clock.now() - record._last_played_utc * seconds_per_day;
  if (game.save.find("stats", "last_log") && record._last_log_time > 0)
    return (game.clock.local_days() - record._last_log_time) * seconds_per_day;
  return std::nullopt;
}

/// The time of day alone would take a clock set back, or a new time zone, for most of a day asleep. So it counts no
/// more than really passed, in the whole minutes it counts by.
double seconds_asleep(const Game& game) {
  const double by_time_of_day = seconds_by_time_of_day(game.record, game.clock.local());
  const auto away = seconds_really_away(game);
  if (!away) return by_time_of_day;
  if (*away >= seconds_to_refill) return seconds_to_refill;
  const double whole_minutes = std::ceil(std::max(0.0, *away) / seconds_per_minute) * seconds_per_minute;
  return std::min(by_time_of_day, whole_minutes);
}

void sleep(Game& game) {
  game.places.energy.show_potion_shortcut(game);
  if (!game.approach(game.record._energy_refresh, Record::_max_energy, refill_per_second / Global::fs)) return;
  wake_up_rested(game);
  keep_playing(game, sd_clock);
  sc_force_save(game);
}

}  // namespace

void sc_enable_energy_drain(Game& game) { game.record.can_drain_energy = true; }

void sc_check_energy_drain(Game& game) {
  Record& record = game.record;
  if (!record._can_play) return;
  if (record._energy_amount > 0 && record.can_drain_energy && costs_energy(game.room())) {
    --record._energy_amount;
    record.can_drain_energy = false;
  }
  if (record._energy_amount <= 0) fall_asleep(game);
}

void fill_energy(Game& game) {
  game.record._energy_amount = Record::_max_energy;
  game.record._energy_refresh = 0;
  game.record._can_play = true;
}

void wake_up_rested(Game& game) {
  fill_energy(game);
  game.record._pemma_room = game.number_of(Room::bedroom);
  game.places.energy.remove_potion_shortcut(game);
}

void update_energy(Game& game) {
  Record& record = game.record;
  if (record._can_play) {
    if (record._energy_amount <= Record::_max_energy / 3) {
      every(game, record.energy_alpha_steps, 60);
    } else {
      record.energy_alpha_steps = 0;
    }
    record._can_play = record._energy_amount > 0;
  }
  if (!record._can_play && game.tutorial_finished()) sleep(game);
}

void refill_energy_while_closed(Game& game) {
  Record& record = game.record;
  if (!record._can_play) {
    const double asleep = seconds_asleep(game);
    record._energy_refresh += asleep * refill_per_second;
    if (asleep >= seconds_to_refill) record._energy_refresh = Record::_max_energy;
  }
  if (game.tutorial_finished() && at_least(record._energy_refresh, Record::_max_energy)) wake_up_rested(game);
}

}  // namespace pemma
