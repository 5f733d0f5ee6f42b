#pragma once

#include "core/controls/timers.h"
#include "core/object.h"
#include "rooms/house/wardrobe/paper_doll.h"
#include "rooms/house/wardrobe/screenshot.h"

namespace pemma {

/// The child as a paper doll, who breathes, blinks and is delighted by every change. What she wears lasts one visit.
class o_pemma_wardrobe : public Object, public StaysInView {
 public:
  o_pemma_wardrobe(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;

  /// Starts her happy reaction, unless one is under way.
  void sc_change_happy_wear();
  const DollPose& pose() const { return pose_; }

  Fashion hairstyle = Fashion::plain;
  Fashion dress = Fashion::plain;

 private:
  enum class Legs { at_rest, turning, holding, returning };
  enum class Head { still, to_the_left, to_the_right, returning };

  void turn_legs();
  void sway_head();
  void swing_arms();
  void blink();
  void sc_wardrobe_bubble(Canvas& canvas) const;

  DollPose pose_;
  Legs legs_ = Legs::at_rest;
  Countdown legs_held_;
  Head head_ = Head::still;
  bool arms_rising_ = true;
  Countdown until_blink_;
  double eyes_index_ = 0;
  bool eyes_closing_ = true;
};

}  // namespace pemma
