#pragma once

#include "core/controls/tap_gate.h"

namespace pemma {

struct ScrollRules {
  TapGate gate = TapGate::curtain;
  bool on_screen = false;  ///< the handle lies in screen space, not in the room
};

/// Drags its owner up and down a track, and tells how far that scrolls a list. Call update() once a frame.
class ScrollHandle {
 public:
  explicit ScrollHandle(Object& owner, const ScrollRules& rules = {}) : owner_(owner), rules_(rules) {}

  /// Places the owner on the track that runs `travel` down from `top`.
  void update(Point top, double travel, bool may_grab = true);
  /// Ends a drag where it is.
  void let_go() { held_ = false; }
  /// Lets go and returns to the top.
  void rewind();

  bool held() const { return held_; }
  /// 0 at the top of the track, 1 at its bottom.
  double fraction() const { return fraction_; }

 private:
  Object& owner_;
  ScrollRules rules_;
  bool held_ = false;
  double grip_ = 0;  ///< from the pointer down to the handle
  double fraction_ = 0;
};

}  // namespace pemma
