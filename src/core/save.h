#pragma once

#include <cstddef>
#include <string_view>

#include "core/basics.h"

// Whatever is saved during a frame reaches the disk at that frame's end, all together or not at all.

namespace pemma {

inline constexpr std::string_view save_file_name = "pmzl.ini";

/// Fills the record from the save file. What is missing or impossible there keeps a new player's value.
void load_record(Game& game);

/// Keeps the save file aside as a damaged one when it holds a value that the game never writes: no number where one
/// belongs, or one out of its field's range. Such a value reads as ever, as the field's default or clamped.
void judge_save(Game& game);
/// Whether the save file holds more of her progress than a new game's: more coins than a new game is given, a level,
/// belongings, trophies or best scores.
bool holds_more_than_a_new_game(const Game& game, int coins_of_a_new_game);

/// The full save.
void sc_force_save(Game& game);
/// The full save, stored at once rather than at the frame's end, for a moment after which the game may be ended with
/// no frame to come, as when a page is put away. Nothing before the save has been read.
void store_whole_game(Game& game);

void save_fields_within(Game& game, const void* first, std::size_t size);

/// Saves fields of the record at once, under their own keys: `save_now(game, record._stars, record._pee[slot])`.
void save_now(Game& game, const auto&... fields) { (save_fields_within(game, &fields, sizeof fields), ...); }

/// Raises a flag of the record and, the first time, saves it.
void mark_done(Game& game, bool& flag);

/// Saves a key that has no field in the record.
void sc_save_variable_ini(Game& game, std::string_view section, std::string_view key, double value);

}  // namespace pemma
