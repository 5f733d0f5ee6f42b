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

/// Reads the fields from the file. A value there that the game never writes (no number, or out of its field's range)
/// reads as the field's default or is clamped, as ever; a file it is given to judge is then kept aside as damaged,
/// and, where it is told to, holds from then on what was read, so that it is judged so once.
struct Loader {
  const Ini& file;
  IniFile* judged = nullptr;
  bool writes_back = false;

  template <class Field>
  void operator()(const SaveName& section, const SaveName& key, Field& field, SaveRange range) const {
    const std::string section_name = section.text();
    const std::string key_name = key.text();
    const auto stored = file.find(section_name, key_name);
    if (!stored) {
      if (file.has(section_name, key_name)) never_written(section_name, key_name, field);
      return;
    }
    const double value = std::clamp(*stored, range.low, range.high);
    const bool never_so = value != *stored && *stored != static_cast<double>(field);
    if (value == *stored || range.clamps) {
      if constexpr (std::is_floating_point_v<Field>) {
        field = value;
      } else {
        field = static_cast<Field>(rounded(value));
      }
    }
    if (never_so) never_written(section_name, key_name, field);
  }

  void never_written(const std::string& section, const std::string& key, const auto& field) const {
    if (judged == nullptr) return;
    judged->keep_as_damaged();
    if (writes_back) judged->write(section, key, static_cast<double>(field));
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

/// What a new player owns and may buy, whatever the file says.
void give_start_stock(Record& record) {
  for (const Item item : all_items()) record.stock(item).owned = info(item).start_stock;
  if (record._demo2in1) stock_for_touch_laptop(record);
}

void settle_catalog(Record& record) {
  for (const Item item : all_items()) {
    if (info(item).level == 1) record.stock(item).unlocked = true;
    if (info(item).kind == ItemInfo::Kind::always_owned) record.stock(item).owned = 1;
  }
  if (record._demo2in1) unlock_for_touch_laptop(record);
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
  give_start_stock(record);
}

/// What follows from the catalog whatever the file says.
void settle_belongings(Game& game) {
  Record& record = game.record;
  settle_catalog(record);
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
  const Loader loader{game.save, &game.save, true};
  save_keys::all(loader, game.record);
  settle_belongings(game);
  renumber_slots(game.record);

  // The file learns of this launch, while the record still tells of the last one.
  Record launch;
  note_time_played(launch, game.clock);
  const Writer writer(game.save, &launch, sizeof launch);
  save_keys::last_played(writer, launch);
}

void judge_save(Game& game) {
  Record scratch;
  scratch._demo2in1 = game.record._demo2in1;
  give_start_stock(scratch);
  const Loader judge{game.save, &game.save};
  save_keys::all(judge, scratch);
}

bool holds_more_than_a_new_game(const Game& game, int coins_of_a_new_game) {
  Record fresh;
  fresh._demo2in1 = game.record._demo2in1;
  give_start_stock(fresh);
  Record found = fresh;
  const Loader loader{game.save};
  save_keys::all(loader, found);
  settle_catalog(fresh);
  settle_catalog(found);
  bool more = found._stars > coins_of_a_new_game || found._pemma_level > fresh._pemma_level;
  for (std::size_t trophy = 0; trophy < found._achievement.size(); ++trophy)
    more |= found._achievement[trophy] && !fresh._achievement[trophy];
  for (std::size_t game_id = 0; game_id < found._high_score.size(); ++game_id)
    more |= found._high_score[game_id] > fresh._high_score[game_id];
  for (const Item item : all_items())
    more |= found.stock(item).owned > fresh.stock(item).owned ||
            (found.stock(item).unlocked && !fresh.stock(item).unlocked);
  return more;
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
