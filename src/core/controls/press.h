#pragma once

#include "assets/sounds.h"
#include "core/controls/tap_gate.h"

namespace pemma {

/// How a press starts. The last two also take a finger that slides onto the object on a touch laptop: see taps.h.
enum class PressStart { tap, hold, grab };

struct PressRules {
  TapGate gate = TapGate::room;
  double reach = 2;                ///< from the pointer to the object's box
  bool on_screen = false;          ///< the object lies in screen space, not in the room
  bool shrinks = false;            ///< to 0.95 while held; the release then reaches as much further as it lost
  bool slide_off_cancels = false;  ///< otherwise the pointer may leave and come back
  bool slide_off_acts = false;     ///< a slide off that ends no farther than a release may reach still acts
  double release_margin = 0;       ///< how much further than the press a release reaches
  Sound sound = sd_click;
  PressStart start = PressStart::tap;  ///< a grab takes the drag lock
};

/// A tap on an object, from the press to the release. Call update(), or released_inside(), once a frame.
class Press {
 public:
  enum class Event {
    none,
    began,
    released_inside,
    missed,  ///< slid off, or let go elsewhere or under a moving curtain
  };

  explicit Press(Object& owner, const PressRules& rules = {});

  /// `may_begin` adds the owner's own conditions to the gate. A press may also begin on a copy of the owner
  /// `copy_offset` away, such as one that a hand shows being carried.
  Event update(bool may_begin = true, Point copy_offset = {});
  bool released_inside(bool may_begin = true) { return update(may_begin) == Event::released_inside; }
  /// For what acts on the press itself.
  bool began(bool may_begin = true, Point copy_offset = {}) { return update(may_begin, copy_offset) == Event::began; }

  bool down() const { return down_; }
  /// Whether the pointer is within reach now.
  bool inside() const;
  void cancel();

 private:
  bool starts() const;
  void begin();
  bool within(double further) const;
  bool reaches_copy(Point copy_offset) const;

  Object& owner_;
  PressRules rules_;
  bool down_ = false;
  Scale resting_scale_;
  double lost_width_ = 0;
};

}  // namespace pemma
