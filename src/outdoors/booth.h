#pragma once

#include "props/entrance.h"

namespace pemma {

/// A stall whose tap sends the child into its mini game.
class Booth : public Entrance {
 public:
  Booth(Game& owner, Point at, Picture shown, bool& used, TapGate gives_way_to);

 protected:
  /// Goes to the game, with a cheer unless she is worn out.
  void start_game(Room room, Request request);
};

/// Marks a booth that needs energy while there is none.
void draw_energy_warning(const Game& game, Canvas& canvas, Point at);

}  // namespace pemma
