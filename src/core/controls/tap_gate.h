#pragma once

#include "core/basics.h"

namespace pemma {

/// A set of things, any of which makes an object ignore a tap or wait.
enum class TapGate : unsigned {
  none = 0,

  // Something is on the screen.
  curtain = 1U << 0,  ///< moving or down
  dialog = 1U << 1,
  shop = 1U << 2,
  level_up = 1U << 3,
  result_panel = 1U << 4,
  narrator = 1U << 5,
  still_narrator = 1U << 6,  ///< the figure left standing between two tutorials
  balloons = 1U << 7,        ///< the shower of the Balloons item
  inventory = 1U << 8,       ///< a quick-use item is out
  screenshot = 1U << 9,
  old_dialog = 1U << 10,
  old_room_button = 1U << 11,
  old_pause_menu = 1U << 12,

  // The pointer is over something that takes the tap.
  hud = 1U << 13,
  edge_buttons = 1U << 14,
  child = 1U << 15,
  reward_prop = 1U << 16,

  any_dialog = dialog | old_dialog,
  /// What nearly every prop gives way to.
  room = curtain | dialog | shop | level_up | narrator | balloons | inventory | old_room_button,
};

constexpr TapGate operator|(TapGate a, TapGate b) {
  return TapGate{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}
/// The first set without the second.
constexpr TapGate operator-(TapGate a, TapGate b) {
  return TapGate{static_cast<unsigned>(a) & ~static_cast<unsigned>(b)};
}
constexpr bool overlap(TapGate a, TapGate b) { return a - b != a; }

/// A second base for an object whose mere presence closes a gate.
struct Blocker {
  explicit Blocker(TapGate closed) : gate(closed) {}

  const TapGate gate;
};

/// Something over which the pointer takes the tap, such as the HUD or the child, and the question whether it is there.
struct TapTaker {
  TapGate gate;
  bool (*touching)(const Game& game);
};

bool blocked(const Game& game, TapGate gate);

}  // namespace pemma
