#include "core/save.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "core/catalog.h"
#include "core/child.h"
#include "core/game.h"
#include "core/main_loop.h"
#include "core/record/save_keys.h"

namespace pemma {
namespace {

struct Loader {
  const Ini& file;

  template <class Field>
  void operator()(const SaveName& section, const SaveName& key, Field& field, SaveRange range) const {
    const auto stored = file.find(section.text(), key.text());
    if (!stored) return;
    const double value = std::clamp(*stored, range.low, range.high);
    if (value != *stored && !range.clamps) return;
    if constexpr (std::is_floating_point_v<Field>) {
      field = value;
    } else {
      field = static_cast<Field>(rounded(value));
    }
  }
};

/// Writes the fields that lie within one stretch of the record.
struct Writer {
  Ini& file;
  const void* first;
  const void* end;

  Writer(Ini& ini, const void* from, std::size_t size)
      : file(ini), first(from), end(static_cast<const std::byte*>(from) + size) {}

  void operator()(const SaveName& section, const SaveName& key, const auto& field, SaveRange /*range*/) const {
    const std::less<const void*> before;
    if (!before(&field, first) && before(&field, end))
      file.write(section.text(), key.text(), static_cast<double>(field));
  }
};

void note_time_played(Record& record, const Clock& clock) {
  const Date now = clock.local();
  record._last_month_played = now.month;
  record._last_day_played = now.day;
  record._last_hour_played = now.hour;
  record._last_minute_played = now.minute;
  record._last_second_played = now.second;
  record._last_log_time = clock.local_days();
  record._last_played_utc = clock.now() / seconds_per_day;
}

/// What the touch-laptop mode shows, which it starts with unlocked.
bool is_on_show(Item item) {
  if (tab_of(item) == Tab::pet) return is_one_of(item, {Item::cat, Item::cat_food, Item::singing_bird});
  return tab_of(item) != Tab::happiness && !is_one_of(item, {Item::formal_dress, Item::math_mini_game});
}

/// The touch-laptop mode starts with a fuller larder.
void stock_for_touch_laptop(Record& record) {
  for (const Item item : all_items())
    if (is_on_show(item) && is_one_of(tab_of(item), {Tab::food, Tab::refreshments, Tab::pet, Tab::home}))
      record.stock(item).owned = 1;
}

void unlock_for_touch_laptop(Record& record) {
  for (const Item item : all_items())
    if (is_on_show(item)) record.stock(item).unlocked = true;
}

/// The defaults that are not the same for every new player.
void start_new_record(Game& game) {
  Record& record = game.record;
  const auto any_house_room = [&] {
    return static_cast<int>(game.random.pick({Room::living, Room::bathroom, Room::bedroom, Room::kitchen}));
  };
  record._cat_room = any_house_room();
  record._pemma_room = any_house_room();
  note_time_played(record, game.clock);
  record._last_played_utc = 0;  // unknown, unless the file tells
  for (const Item item : all_items()) record.stock(item).owned = info(item).start_stock;
  if (record._demo2in1) stock_for_touch_laptop(record);
}

/// What follows from the catalog whatever the file says.
void settle_belongings(Game& game) {
  Record& record = game.record;
  for (const Item item : all_items()) {
    if (info(item).level == 1) record.stock(item).unlocked = true;
    if (info(item).kind == ItemInfo::Kind::always_owned) record.stock(item).owned = 1;
  }
  if (record._demo2in1) unlock_for_touch_laptop(record);
  if (game.save.read("stats", "fish_tank_type", -1) == -1 && record.stock(Item::large_fish_tank).owned > 0)
    record._using_fish_tank_type = Record::large_tank;
}

/// An object frees the slot it was told it lies in, so a slot must know its own place.
void renumber_slots(Record& record) {
  for (int cell = 0; auto& prop : record._reward_prop) {
    if (prop.used == 1) prop.cell = cell;
    ++cell;
  }
  for (auto* messes : {&record._pee, &record._poop})
    for (int cell = 0; auto& mess : *messes) {
      if (mess.x != -1) mess.cell = cell;
      ++cell;
    }
}

}  // namespace

void load_record(Game& game) {
  start_new_record(game);
  const Loader loader{game.save};
  save_keys::all(loader, game.record);
  settle_belongings(game);
  renumber_slots(game.record);

  // The file learns of this launch, while the record still tells of the last one.
  Record launch;
  note_time_played(launch, game.clock);
  const Writer writer(game.save, &launch, sizeof launch);
  save_keys::last_played(writer, launch);
}

void sc_force_save(Game& game) {
  note_time_played(game.record, game.clock);
  const Writer writer(game.save, &game.record, sizeof game.record);
  save_keys::fully_saved(writer, game.record);
  save_characters(game);
}

void store_whole_game(Game& game) {
  if (game.first<MainLoop>() == nullptr) return;
  sc_force_save(game);
  game.save.store();
}

void save_fields_within(Game& game, const void* first, std::size_t size) {
  const Writer writer(game.save, first, size);
  save_keys::all(writer, game.record);
}

void mark_done(Game& game, bool& flag) {
  if (flag) return;
  flag = true;
  save_now(game, flag);
}

void sc_save_variable_ini(Game& game, std::string_view section, std::string_view key, double value) {
  game.save.write(section, key, value);
}

}  // namespace pemma
