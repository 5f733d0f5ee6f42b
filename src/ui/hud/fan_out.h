#pragma once

#include "core/object.h"

namespace pemma {

/// The inventory button's column of quick-use items, and the veil behind it.
class FanOut {
 public:
  explicit FanOut(Object& button) : button_(button), game_(button.game) {}

  bool is_open() const { return open_; }
  void open() { open_ = true; }
  /// Sends every item back.
  void close();
  /// The same at the player's own wish, after which it opens again without delay.
  void put_away();
  /// Closed and empty, for the next room.
  void reset();
  void item_returned();

  void update();
  /// The veil over the room's overlays, and the items over the veil.
  void draw(Canvas& canvas) const;

 private:
  void sc_spawn_inventory();
  void sc_create_inventory_item();
  double stop_line(Item item) const;

  Object& button_;
  Game& game_;
  bool open_ = false;
  int items_spawned_ = 0;
  int spawn_steps_ = 0;
};

}  // namespace pemma
