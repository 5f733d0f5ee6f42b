/*
 * Reads what is written about sounds into SoundSource records, without making any sound. An .abc
 * file gives one piece of music, and each entry of a sounds.toml goes through read_recipe, which
 * calls itself for layers. Errors in an entry are reported with its place and name.
 */
#include "sounds/recipe.h"

#include <sstream>

#include "base/settings.h"

namespace bake {
namespace {

constexpr int drum_bank = 128;
constexpr double longest_seconds = 600;

// Wraps bare notes in an ABC header, with eighths as the unit and 120 quarters a minute unless
// told otherwise. Bank 128 stands for the drums, which General MIDI has on channel 10; any other
// is chosen through controller 0, so bank 8 gives "control 0 8". Only banks other than 0 and 128
// set effects_bank.
Score read_score(const toml::table& table) {
  const int bank = optional_value<int>(table, "bank").value_or(0);
  const std::string selection = bank == drum_bank ? "channel 10" : fmt::format("control 0 {}", bank);
  return {fmt::format("X:1\nM:4/4\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n",
                      optional_value<double>(table, "tempo").value_or(120), selection,
                      optional_value<int>(table, "program").value_or(0), required_value<std::string>(table, "notes")),
          bank != 0 && bank != drum_bank};
}

std::optional<double> read_seconds(const toml::table& table, std::string_view key) {
  const std::optional<double> seconds = optional_value<double>(table, key);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. An
  // absent key passes and stays empty.
  if (seconds && !(*seconds >= 0 && *seconds <= longest_seconds)) throw Error("\"{}\" is out of range", key);
  return seconds;
}

Recipe read_recipe(const toml::table& table) {
  allow_only(table, {"voice", "say", "sox", "bank", "program", "tempo", "notes", "layers", "effects", "length", "at",
                     "tail", "overlap", "gain", "loop"});
  // Adds up the four answers as 0 or 1, so none at all is refused as well as two together.
  if (table.contains("say") + table.contains("sox") + table.contains("notes") + table.contains("layers") != 1)
    throw Error("a sound needs exactly one of say, sox, notes and layers");

  Recipe recipe;
  if (table.contains("say")) {
    recipe.source = Speech{required_value<std::string>(table, "voice"), required_value<std::string>(table, "say")};
  } else if (table.contains("sox")) {
    recipe.source = Synthesis{required_value<std::string>(table, "sox")};
  } else if (table.contains("notes")) {
    recipe.source = read_score(table);
  } else {
    if (!table["layers"].is_array_of_tables()) throw Error("\"layers\" must be a list of tables");
    auto& layers = recipe.source.emplace<std::vector<Recipe>>();
    // A layer is a full recipe, with the same keys and checks, and may have layers itself. The
    // test above ensures that as_table gives no null here.
    for (const toml::node& layer : *table["layers"].as_array()) layers.push_back(read_recipe(*layer.as_table()));
  }
  recipe.effects = optional_value<std::string>(table, "effects").value_or("");
  // An absent length stays empty, which lets the sound keep its natural one, while the other times
  // become 0.
  recipe.length = read_seconds(table, "length");
  recipe.at = read_seconds(table, "at").value_or(0);
  recipe.tail = read_seconds(table, "tail").value_or(0);
  recipe.overlap = read_seconds(table, "overlap").value_or(0);
  recipe.gain = optional_value<double>(table, "gain").value_or(0);
  recipe.loop = optional_value<bool>(table, "loop").value_or(false);
  return recipe;
}

SoundSource read_tune(const fs::path& file, const std::string& shown_as) {
  const std::string abc = read_file(file);
  // A first line "% Forest" gives the title "Forest": the break is at 8, less the 2 characters
  // skipped. Without a line break the rest of the file is taken.
  const std::string title = abc.starts_with("% ") ? abc.substr(2, abc.find('\n') - 2) : "";
  return {file.stem(), shown_as, title, abc, true, {.source = Score{abc}}};
}

}  // namespace

std::vector<SoundSource> read_sounds(const fs::path& file, const std::string& shown_as) {
  if (file.extension() == ".abc") return {read_tune(file, shown_as)};
  if (file.filename() != "sounds.toml") return {};
  std::vector<SoundSource> sounds;
  for (const Entry& entry : read_entries(file, shown_as)) {
    std::ostringstream text;
    // The table is written out afresh from what was parsed, so editing comments or spacing in the
    // file does not make a sound count as changed.
    text << entry.table;
    const Recipe recipe = within(entry.where + ": " + entry.name, [&] { return read_recipe(entry.table); });
    // Speech shows its voice and words in the title. A sound that speaks only in its layers keeps
    // the plain title.
    const Speech* speech = std::get_if<Speech>(&recipe.source);
    const std::string title =
        speech ? fmt::format("{} \"{}\" {}", speech->voice, speech->text, entry.title) : entry.title;
    sounds.push_back({entry.name, entry.where, title, text.str(), false, recipe});
  }
  return sounds;
}

}  // namespace bake
