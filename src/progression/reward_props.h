#pragma once

#include <string_view>

#include "core/controls/timers.h"
#include "core/prop.h"

namespace pemma {

/// A coin or a heart: it bounces once, waits to be tapped, flies to the top bar and pays there.
class RewardProp : public o_prop {
 public:
  void update() override;
  void draw_on_floor(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) override;

  bool acquired() const { return acquired_; }
  /// Pays, frees its slot and goes.
  void redeem();

  int prop_id = -1;  ///< its slot in the record; -1 when it is not remembered

 protected:
  struct Kind {
    std::string_view tapped_event, waited_event;
    Picture picture;
    Pulse glow;
    double reach;  ///< of a tap
    Sound tap_sound;
    Colour spark;
    Point target;  ///< in design units
    double flying_speed;
    double arrives_within;
    Sound arrival_sound;
  };

  RewardProp(Game& owner, Point at, double rest_y, const Kind& kind);

  /// One frame of the bounce's way up, or down. True at its end.
  virtual bool rise() = 0;
  virtual bool fall() = 0;
  virtual void collected() {}
  virtual void pay() = 0;

  void draw_glow(Canvas& canvas) const { draw_highlight(canvas, glow_.value); }

  const double start_y_;
  const double rest_y_;

 private:
  enum class Bounce { rising, falling, landed };

  bool touched() const;
  void collect(std::string_view event);
  void fly();
  void draw_with_shadow(Canvas& canvas) const;

  const Kind& kind_;
  Bounce bounce_ = Bounce::rising;
  bool acquired_ = false;
  Countdown steps_to_acquire_{300};
  Pulse glow_;
};

/// A dropped coin.
class o_star_reward : public RewardProp {
 public:
  static constexpr int coins = 15;

  o_star_reward(Game& owner, Point at);
  void update() override;

 private:
  static const Kind kind;

  double top() const { return start_y_ - 150 * factor; }
  bool rise() override;
  bool fall() override;
  void pay() override;
  void spin();

  bool widening_ = false;
};

/// A dropped heart of experience.
class o_level_heart : public RewardProp {
 public:
  o_level_heart(Game& owner, Point at, double drop_y, double value);
  void update() override;
  void draw_gui(Canvas& canvas) override;

  const double exp_value;

 private:
  static const Kind kind;

  bool rise() override;
  bool fall() override;
  void collected() override;
  void pay() override;

  Pulse size_;
};

}  // namespace pemma
