#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// One card of the memory game. It is unseen until it is dealt.
class o_tile : public Object {
 public:
  enum class State { face_down, face_up, paired };

  o_tile(Game& owner, Point at, int face);

  void update() override;
  void draw(Canvas& canvas) override;

  void deal();
  /// Whether this frame's tap is on it while it lies dealt, flat and face down.
  bool tapped() const;
  void turn_up();
  /// It turns back after a moment.
  void hide_soon();

  const int index;  ///< its vegetable
  State state = State::face_down;

 private:
  Countdown until_hidden_;
  double turn_ = 1;   ///< 1 shows the back, -1 the face
  double flash_ = 1;  ///< fades once it is dealt
};

}  // namespace pemma
