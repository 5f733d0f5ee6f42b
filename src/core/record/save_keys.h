/*
 * Ties fields of the record to sections and keys of the save file, each with the range of values
 * it may hold. The tables are templates that call the visitor `keys` for each field, so one list
 * can serve both reading and writing, and `r` may be a const record. `fully_saved` gathers the
 * tables of a full save, `saved_as_they_change` holds the rest, and `all` runs through both. A
 * changed base, index order or enumerator changes which stored value a field gets.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/larder.h"
#include "core/record/record.h"
#include "core/record/tutorial_keys.h"

// Every key of the save file that belongs to a field of the record, declared once for loading and for saving.
// `keys(section, name, field, range)` is called for each.

namespace pemma {

/// A section or key: a base followed by up to two indexes, without a separator.
struct SaveName {
  // Only a view: the characters must outlive the `SaveName`, as a literal's do.
  std::string_view base;
  int first = -1;
  int second = -1;
  std::string_view suffix{};  ///< between the base and the indexes

  SaveName(const char* name) : base(name) {}  // NOLINT(google-explicit-constructor)
  // Braced keys such as {"mood", need} stand in the tables below.
  SaveName(std::string_view name, int row = -1, int column = -1)  // NOLINT(google-explicit-constructor)
      : base(name), first(row), second(column) {}
  SaveName(std::string_view name, std::string_view more, int index = -1) : base(name), first(index), suffix(more) {}

  // {"dirt_pos", 2, 11} becomes `dirt_pos211`, and an index of -1 is left out. With no separator,
  // 1 and 11 would read the same as 11 and 1; the keys below stay distinct because the first of
  // two indexes has a single digit.
  std::string text() const {
    std::string name = std::string(base).append(suffix);
    for (const int index : {first, second})
      if (index >= 0) name += std::to_string(index);
    return name;
  }
};

/// The values that a field can hold. Whatever else a damaged file says is clamped, or left at the default.
struct SaveRange {
  double low = 0;
  double high = 1;
  bool clamps = true;
};

namespace save_keys {

// For indexes, times and places, where the nearest bound would be a different but believable
// value: an hour of 25 leaves the default instead of turning into 23.
constexpr SaveRange or_default(double low, double high) { return {low, high, false}; }

inline constexpr SaveRange flag{0, 1};
inline constexpr SaveRange share{0, 1};
inline constexpr SaveRange meter{0, 100};
inline constexpr SaveRange amount{0, 1e9};
inline constexpr SaveRange marked = or_default(1, 1);  ///< 1, or else -1
inline constexpr SaveRange room = or_default(0, last_room_number);
// Takes in -1, so the x that marks a free slot passes as an ordinary value.
inline constexpr SaveRange position = or_default(-2000, 2000);
inline constexpr SaveRange size = or_default(0, 4);
/// An item's place in the kitchen's table.
constexpr SaveRange row_of(const auto& rows) { return or_default(0, static_cast<double>(rows.size()) - 1); }
inline constexpr SaveRange floor_slot = or_default(0, 5);

void kitchen(auto& keys, auto& r) {
  for (int spot = 0; spot < 3; ++spot) {
    keys("stats", {"kitchen_glass", spot}, r.kitchen_glass[spot], or_default(0, 4));
    keys("stats", {"kitchen_glass_index", spot}, r.kitchen_glass_index[spot], row_of(fruits));
  }
  for (int dish = 0; dish < Record::max_dishes; ++dish)
    for (int spot = 0; spot < 8; ++spot) keys("stats", {"dish_dirt", dish, spot}, r.dish_dirt[dish][spot], marked);
  keys("stats", "kitchen_food", r.kitchen_food, row_of(foods));
  keys("stats", "kitchen_food_amount", r.kitchen_food_amount, {0, 3});
  keys("stats", "toaster", r.toaster, marked);
  keys("stats", "fridge_sprite_index", r.fridge_sprite_index, or_default(first_snack_number, last_snack_number));
  // Clamped to the number of rows in `dish_dirt`, so a damaged count cannot reach past them.
  keys("stats", "dish_number", r.dish_number, {0, Record::max_dishes});
  keys("stats", "trash_number", r.trash_number, {0, Record::max_trash});
}

void child(auto& keys, auto& r) {
  // The key ends in the enumerator's number, so reordering `Need` would hand one need's saved
  // level to another. The refill still to flow in has no key here.
  for (int need = need_overall; need <= need_tiredness; ++need) {
    keys("stats_pemma", {"mood", need}, r._mood[need].level, share);
    keys("stats_pemma", {"face_sprite", need}, r._mood[need].face, {mood_band_high, mood_band_low});
  }
  for (int mark = 0; mark < Record::max_teeth_dirt; ++mark) {
    keys("stats_pemma", {"dirt_pos", 0, mark}, r._dirt_position[mark].x, position);
    keys("stats_pemma", {"dirt_pos", 1, mark}, r._dirt_position[mark].y, position);
    keys("stats_pemma", {"dirt_pos", 2, mark}, r._dirt_position[mark].scale, size);
  }
  keys("stats", "dirt_number", r.dirt_number, {0, Record::max_teeth_dirt});
  keys("stats_pemma", "pemma_room", r._pemma_room, room);
  keys("stats_pemma", "level", r._pemma_level, {1, 1e5});
  keys("stats_pemma", "hunger", r._pemma_hunger_meter, meter);
  keys("stats_pemma", "exp", r._experience, {0, 1e5});
  keys("stats_pemma", "energy", r._energy_amount, {0, Record::_max_energy});
  // Despite the key, this is whether she may play; the amount is `energy` in `stats_pemma`.
  keys("stats", "game_energy", r._can_play, flag);
  keys("stats", "energy_refresh", r._energy_refresh, {0, Record::_max_energy});
}

void cat(auto& keys, auto& r) {
  // `energy` and `hunger` also name the child's keys; only the section keeps the two apart.
  keys("stats_cat", "cat_room", r._cat_room, room);
  keys("stats_cat", "energy", r._cat_energy, meter);
  keys("stats_cat", "hunger", r._cat_hunger_meter, meter);
}

void last_played(auto& keys, auto& r) {
  keys("stats", "time_month", r._last_month_played, or_default(1, 12));
  keys("stats", "time_day", r._last_day_played, or_default(1, 31));
  keys("stats", "time_hour", r._last_hour_played, or_default(0, 23));
  keys("stats", "time_minute", r._last_minute_played, or_default(0, 59));
  keys("stats", "time_second", r._last_second_played, or_default(0, 60));
  keys("stats", "time_utc", r._last_played_utc, or_default(0, 1e6));
}

void times(auto& keys, auto& r) {
  last_played(keys, r);
  keys("stats", "last_log", r._last_log_time, or_default(0, 1e6));
  // The game's own clock, kept apart by section from the device's `time_hour` and its fellows in
  // `stats`.
  keys("time", "hour", r.time_hour, or_default(0, 23));
  keys("time", "minute", r.time_minute, or_default(0, 59));
  keys("time", "second", r.time_second, or_default(0, 60));
  keys("stats", "intro_cooldown", r.intro_request_cooldown, {0, 1800});
}

void rewards(auto& keys, auto& r) {
  keys("currency", "stars", r._stars, amount);
  keys("stats", "levelup", r.levelup, flag);
  keys("stats", "unlocked_house", r._unlocked_house, flag);
  for (int trophy = trophy_balloons; trophy <= trophy_basketball; ++trophy)
    keys("achievement", {"game", trophy}, r._achievement[trophy], flag);
  keys("stats", "new_challenge", r._new_challenge, flag);
  for (int kind = 0; kind < challenge_count; ++kind) {
    keys("stats", {"challenge", kind}, r._challenge[kind].active, flag);
    // For the juice challenge the target is a fruit's index, so its limit is the last row of
    // `fruits`; the other kinds are held to 75.
    keys("stats", {"challenge_value", kind}, r._challenge[kind].target,
         {0, kind == challenge_juice ? row_of(fruits).high : 75.0});
    keys("stats", {"challenge_order", kind}, r._challenge[kind].order, {0, challenge_count - 1});
  }
  // Each slot is spread over nine sections under one shared key: the slot at index 3 is `reward3`
  // in `prop0` to `prop8`.
  for (int slot = 0; auto& prop : r._reward_prop) {
    const SaveName key{"reward", slot++};
    keys("prop0", key, prop.used, marked);
    keys("prop1", key, prop.kind, or_default(Record::reward_star, Record::reward_heart));
    keys("prop2", key, prop.room, room);
    keys("prop3", key, prop.x, position);
    keys("prop4", key, prop.y, position);
    keys("prop5", key, prop.value, or_default(0, 1e5));
    keys("prop6", key, prop.character, or_default(character_cat, character_pemma));
    keys("prop7", key, prop.cell, or_default(0, 19));
    keys("prop8", key, prop.depth, or_default(-99, 99));
  }
}

/// The keys that every full save writes.
void fully_saved(auto& keys, auto& r) {
  kitchen(keys, r);
  child(keys, r);
  cat(keys, r);
  times(keys, r);
  rewards(keys, r);
  for (const auto& [key, member] : fully_saved_tutorial_keys) keys("tutorial", SaveName(key), r.*member, flag);
  // Only the number owned is here; whether the item is unlocked is saved as it changes.
  for (const Item item : all_items())
    keys({"shop_", sc_get_key_string(tab_of(item))}, {"inventory", index_of(item)}, r.stock(item).owned,
         {0, max_owned});
}

// The first index picks the field and the second the slot: `pee24` is the room of the puddle at
// index 4.
void messes(auto& keys, std::string_view name, auto& slots) {
  for (int slot = 0; auto& mess : slots) {
    keys("cat", {name, 0, slot}, mess.x, position);
    keys("cat", {name, 1, slot}, mess.y, position);
    keys("cat", {name, 2, slot}, mess.room, room);
    keys("cat", {name, 3, slot}, mess.cell, floor_slot);
    ++slot;
  }
}

/// The keys that are written only at the moment they change.
void saved_as_they_change(auto& keys, auto& r) {
  // A field moved here needs its own write wherever it changes, since a full save passes over
  // these keys.
  for (const auto& [key, member] : other_tutorial_keys) keys("tutorial", SaveName(key), r.*member, flag);
  for (const Item item : all_items())
    keys("stats", {"status_", sc_get_key_string(tab_of(item)), index_of(item)}, r.stock(item).unlocked, flag);
  for (int kind = 0; kind < challenge_count; ++kind)
    keys("stats", {"challenge_complete", kind}, r._challenge[kind].state, marked);
  // Starts after `game_none`, whose -1 would index before the array and drop out of the key.
  for (int id = game_swing; id <= game_book; ++id) keys("scores", {"game", id}, r._high_score[id], amount);
  messes(keys, "pee", r._pee);
  messes(keys, "poop", r._poop);
  // Here the slot comes first and the field second, the reverse of `messes`: `water31` is the y of
  // the puddle at index 3. `water_pos` is indexed by floor spot instead, and can share the loop
  // because both arrays have six entries.
  for (int cell = 0; auto& puddle : r._water) {
    keys("pemma", {"water", cell, 0}, puddle.x, position);
    keys("pemma", {"water", cell, 1}, puddle.y, position);
    keys("pemma", {"water", cell, 2}, puddle.spot, floor_slot);
    keys("pemma", {"water", cell, 3}, puddle.scale, size);
    keys("pemma", {"water_pos", cell}, r._water_pos[cell], marked);
    ++cell;
  }
  keys("stats", "played", r._has_played, flag);
  keys("stats", "rated", r._rated, flag);
  keys("stats", "consecutive", r._consecutive_days, {0, 5});
  keys("stats", "gift_owed", r._daily_gift_owed, flag);
  keys("stats", "initial_bowl", r._initial_bowl, flag);
  keys("stats", "initial_balloon", r._initial_balloon, flag);
  keys("stats", "initial_lollipop", r._initial_lollipop, flag);
  keys("stats", "initial_candies", r._initial_candies, flag);
  keys("stats", "fish_tank_type", r._using_fish_tank_type, or_default(Record::small_tank, Record::large_tank));
}

// Loading needs both halves; a full save takes `fully_saved` alone.
void all(auto& keys, auto& r) {
  fully_saved(keys, r);
  saved_as_they_change(keys, r);
}

}  // namespace save_keys
}  // namespace pemma
