#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/assets/library.h"
#include "engine/platform.h"

namespace pemma {

struct DriverOptions {
  std::string home{};  ///< the folder of the save file; empty keeps all files in memory
  std::string save{};  ///< the text of the save file to start from
  engine::PixelSize display{1920, 1080};
  std::uint64_t seed = 1;
  std::string date = "2026-03-04 12:00:00";  ///< local time
  double dt = 1;
  bool touch_laptop = false;  ///< switches that mode on, whatever the build
  bool pixels = true;         ///< made only when a shot or a PNG asks for them; false makes none at all
  bool audible = false;       ///< plays the sounds through the sound device, in place of printing them
  engine::System system = engine::System::desktop;
  std::ostream* out = nullptr;  ///< takes what is printed, in place of output()
  /// Where the data files come from while the game runs, as over a browser's network; the data folder when none.
  const engine::DataFiles* arriving = nullptr;
};

struct CommandLine {
  DriverOptions options;
  std::string script;
};

/// Nothing when only help was asked for, and given. Throws std::runtime_error at a mistake.
std::optional<CommandLine> parse_command_line(int argc, const char* const* argv);

}  // namespace pemma
