/*
 * Starts a driver from the shared opening script, applies a test's seeds and waits for the room
 * the tests begin in, then gives them readings of the stored save and the sent events.
 */
#include "support/player.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "drive/commands.h"
#include "engine/storage/files.h"
#include "platform/sdl/folders.h"

namespace pemma {

Player::Player(std::string_view seeds, DriverOptions options) : Driver(std::move(options)) {
  run_line("include start.inc", engine::file_path(platform::program_folder()) / "../plays");
  run(seeds);
  run("until room 2");
}

Player::Player(Room room, std::string_view seeds, DriverOptions options) : Player(seeds, std::move(options)) {
  go_to(room);
}

std::vector<std::string> lines_of(const std::string& play) {
  std::vector<std::string> lines;
  std::ifstream file(drive::plays_folder() / play);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("include ")) {
      // The 8 skips "include ", and nested includes are written out by the same call.
      for (std::string& included : lines_of(line.substr(8))) lines.push_back(std::move(included));
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

bool built_for_touch_laptop() {
  // A whole driver is started to read this flag, so the answer is kept after the first call.
  static const bool built = Driver().game().record._demo2in1;
  return built;
}

double Player::saved(std::string_view section, std::string_view key) { return stored_save().read(section, key, NAN); }

int Player::times_sent(std::string_view event) {
  return static_cast<int>(std::ranges::count(services().events, event));
}

}  // namespace pemma
