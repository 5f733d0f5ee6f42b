#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/basics.h"
#include "core/child.h"
#include "core/controls/tap_gate.h"
#include "core/energy_hooks.h"
#include "core/offers.h"
#include "core/rooms.h"
#include "core/top_bar.h"
#include "core/tutorials.h"
#include "engine/assets/handles.h"

namespace pemma {

/// All that is particular to one room, in both layouts. The shared game calls each hook at the right point of
/// its own fixed order; a room fills in only those it needs.
struct Place {
  using Step = void (*)(Game&);
  using Drawing = void (*)(Game&, Canvas&);

  static void nothing(Game& /*game*/) {}
  static void blank(Game& /*game*/, Canvas& /*canvas*/) {}

  /// The room's own pictures and sounds, loaded behind the curtain.
  std::vector<Folder> folders{};
  /// Where its back button leads.
  std::optional<Room> back_to{};
  /// Its speech, which the music makes way for.
  std::vector<Sound> voices{};
  /// Its sounds that play on when the game is paused.
  std::vector<Sound> lasting_sounds{};

  /// Creates its props, before the cat and the child are placed.
  Step set_up = nothing;
  /// Its share of the main loop.
  Step update = nothing;
  /// Behind the closed curtain: gives back what was not used up, and books what was earned.
  Step leave = nothing;
  /// The same when the game ends here.
  Step quit = nothing;

  // The world pass, back to front. The first three lie under every object.

  Drawing behind_backdrop = blank;  ///< sky, landscape, weather
  Drawing backdrop = nullptr;       ///< composed once a visit
  Drawing over_backdrop = blank;
  Drawing with_child = blank;  ///< at the child's place in the depth order, right after her

  // The screen-space pass, back to front.

  Drawing foreground = blank;  ///< over the objects, under the day's tint
  bool tinted = true;
  Drawing over_tint = blank;
  Drawing overlays = blank;  ///< over the top bar: dragged things and progress bars
  Drawing panel = blank;     ///< over the overlays, under the shop and the dialogs
};

class Places {
 public:
  /// Brings the game up in the two rooms that start it, and sets up any other.
  void (*enter_room)(Game& game) = nullptr;
  /// Behind the closed curtain, settles the room being left and saves.
  void (*settle_room)(Game& game) = nullptr;
  /// Between two frames: hands the game whatever the outside services have answered.
  void (*deliver_answers)(Game& game) = nullptr;
  /// What a room loads besides its own folders: the interface and the characters that may show up in it.
  std::vector<Folder> (*shared_folders)(const Game& game, Room room) = nullptr;
  /// Sets the levels of the music, the weather and the whole mix for this frame.
  void (*mix_sounds)(Game& game) = nullptr;
  /// Bring on the narrator and say whether she shows, for `sc_create_tutorial` and `narrator_is_visible`.
  void (*start_tutorial)(Game& game, Tutorial tutorial, int last_step) = nullptr;
  bool (*narrator_shows)(const Game& game) = nullptr;
  /// What mom covers, for `where_mom_stands`.
  std::optional<Box> (*mom_stands)(const Game& game) = nullptr;
  /// Opens the level-up panel, for `open_level_up_panel`.
  void (*open_level_up)(Game& game) = nullptr;
  /// Slides in the cauldron, for `start_cauldron`.
  void (*start_cauldron)(Game& game) = nullptr;
  /// The notepad's news and its fading, for `mark_challenge_news` and `dismiss_notepad`.
  void (*mark_challenge_news)(Game& game) = nullptr;
  void (*dismiss_notepad)(Game& game) = nullptr;
  /// What the child and the cat answer.
  ChildHooks child;
  /// What the tap gate asks whether the pointer is over it.
  std::vector<TapTaker> tap_takers;
  /// What the energy asks as she falls asleep and wakes.
  EnergyHooks energy;
  /// What the top bar answers.
  TopBarHooks top_bar;
  /// What the dialogs answer.
  OfferHooks offers;

  Place& operator[](Room room) { return places_.at(static_cast<std::size_t>(room)); }
  const Place& operator[](Room room) const { return places_.at(static_cast<std::size_t>(room)); }

 private:
  std::array<Place, room_count> places_;
};

}  // namespace pemma
