#pragma once

#include <optional>

#include "core/controls/timers.h"
#include "core/object.h"
#include "minigames/balloons/labels.h"

namespace pemma {

/// What a balloon tells the game.
class BalloonReferee {
 public:
  virtual ~BalloonReferee() = default;
  virtual void begin() = 0;
  virtual void good_pop(Point at) = 0;
  /// A black balloon was popped, or a coloured one has left by an edge.
  virtual void slip(Point at, Edge edge) = 0;
};

/// A balloon of a random colour that swells and pops when it is tapped.
class PoppingBalloon : public Object {
 public:
  /// Starts swelling if it is whole and this frame's tap is on it.
  void answer_tap();

  bool whole() const { return !until_pop_.running() && !until_gone_.running(); }

  bool black = false;  ///< it must be left alone

 protected:
  PoppingBalloon(Game& owner, Point at, BalloonReferee& game_referee);

  /// One frame of swelling and popping. True when it is gone.
  bool pop_on();

  BalloonReferee& referee;

 private:
  void swell();
  void burst();

  Countdown until_pop_;
  Countdown until_gone_;
};

/// The balloon that rises to the middle and starts the game when it is popped.
class o_balloons_init : public PoppingBalloon {
 public:
  o_balloons_init(Game& owner, BalloonReferee& game_referee);

  void update() override;
  void draw(Canvas& canvas) override;

 private:
  bool arrived() const { return pos.y <= game.room_size.y / 2; }

  Pulse glow_{.rate = 0.05};
};

/// How a balloon crosses the screen; a formation shares one.
struct Flight {
  enum Heading { rightwards, upwards, leftwards };

  Heading heading = upwards;
  double speed = 0;
};

/// A balloon on its way across the screen.
class o_balloon : public PoppingBalloon {
 public:
  o_balloon(Game& owner, Point at, BalloonReferee& game_referee, Flight way);

  void update() override;
  void draw(Canvas& canvas) override;

  /// From now on it rocks about its present angle.
  void sway(bool clockwise_first);

  const Flight flight;

 private:
  void fly();
  std::optional<Edge> edge_passed() const;

  Point size_;
  Pulse bob_;
  std::optional<Pulse> sway_;
};

}  // namespace pemma
