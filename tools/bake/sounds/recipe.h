#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"

namespace bake {

struct Speech {
  std::string voice;
  std::string text;
};

struct Synthesis {
  std::string sox;
};

struct Score {
  std::string abc;
  bool effects_bank = false;
};

/// How to make a sound, or one layer of it.
struct Recipe {
  std::variant<Speech, Synthesis, Score, std::vector<Recipe>> source;
  std::string effects;
  std::optional<double> length;
  double at = 0;
  double tail = 0;
  double overlap = 0;  ///< How long it sounds on after the game takes it for ended.
  double gain = 0;
  bool loop = false;
};

struct SoundSource {
  std::string name;
  std::string where;
  std::string title;
  std::string text;  ///< All that was written of it, to tell when it has changed.
  bool music = false;
  Recipe recipe;
};

/// The sounds of a sounds.toml, or the tune of an .abc file; nothing for any other file.
std::vector<SoundSource> read_sounds(const fs::path& file, const std::string& shown_as);

}  // namespace bake
