#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace pemma {

/// Whether the game is built for a touch laptop. A test of what that mode leaves out or changes on purpose skips
/// itself there.
bool built_for_touch_laptop();

/// The lines of a play-through, with what it includes written out in their place.
std::vector<std::string> lines_of(const std::string& play);

/// A driver whose player has finished the tutorial and has had today's gift.
class Player : public Driver {
 public:
  /// `seeds` are `set SECTION KEY VALUE` lines. The game is left at the logo, with the curtain open.
  explicit Player(std::string_view seeds = {}, DriverOptions options = {});
  /// The same, taken on to a room.
  explicit Player(Room room, std::string_view seeds = {}, DriverOptions options = {});

  Record& record() { return game().record; }
  /// A number in the save file as it is stored now, or NaN.
  double saved(std::string_view section, std::string_view key);
  /// How often an analytics event has been sent.
  int times_sent(std::string_view event);
};

}  // namespace pemma
