#pragma once

#include "core/controls/tap_gate.h"

namespace pemma {

struct DragRules {
  TapGate gate = TapGate::room;
  double reach = 2;
};

/// Picking a thing up, carrying it, rubbing with it and putting it back. Call it once a frame.
class Drag {
 public:
  enum class Event { none, grabbed, carried, dropped };

  /// The owner's present position becomes its home.
  explicit Drag(Object& owner, const DragRules& rules = {});

  /// Moves the owner with the pointer while it is held. On `dropped` it still lies where it was let go.
  Event update(bool may_grab = true);

  /// Whether the player reaches for it in this frame, for a thing that may refuse before it is grabbed: for it, or
  /// for a copy of it `copy_offset` away, such as one that a hand shows being carried.
  bool reached_for(Point copy_offset = {}) const;
  void grab();
  /// Lets go and puts it back home.
  void put_back();

  bool held() const { return held_; }
  /// Held, and moved since the last frame.
  bool rubbing() const;

  Point home;
  Point last;  ///< where it was last carried
  Point grip;  ///< from the pointer to the owner while it is carried

 private:
  Object& owner_;
  DragRules rules_;
  bool held_ = false;
};

}  // namespace pemma
