#pragma once

#include <optional>

#include "characters/surroundings.h"
#include "core/controls/timers.h"

namespace pemma {

/// A toy that plays by itself on the floor for a few seconds, then fades. The child's draw draws it.
class o_bedroom_toy : public Object, public PlayingToy {
 public:
  /// Lengths are in design units, and the picture faces left.
  struct Kind {
    Picture picture;
    double size = 1;
    bool turns_round = true;  ///< it is put down facing either way
    double lifetime;          ///< in frames, before it fades
    Point stride{};           ///< forwards and down, each frame
    bool stops_to_fade = false;
    Sound sound{};
    double gain = 1;
    std::optional<Box> shadow{};  ///< none when its picture has one
  };

  o_bedroom_toy(Game& owner, Point at, const Kind& kind);

  void update() override;
  void destroyed() override;
  void draw(Canvas& canvas) override;

 private:
  const Kind& kind_;
  Countdown life_;
};

/// It plods across the floor.
class o_bedroom_turtle : public o_bedroom_toy {
 public:
  o_bedroom_turtle(Game& owner, Point at);
};

/// It chugs off, and stops before it fades.
class o_bedroom_train : public o_bedroom_toy {
 public:
  o_bedroom_train(Game& owner, Point at);
};

/// It creeps towards the player.
class o_bedroom_toy_spider : public o_bedroom_toy {
 public:
  o_bedroom_toy_spider(Game& owner, Point at);
};

/// It drums where it is put down.
class o_bedroom_toy_monkey : public o_bedroom_toy {
 public:
  o_bedroom_toy_monkey(Game& owner, Point at);
};

/// It slithers away, hissing.
class o_bedroom_toy_snake : public o_bedroom_toy {
 public:
  o_bedroom_toy_snake(Game& owner, Point at);
};

/// It hops and catches a fly in turn.
class o_bedroom_toy_frog : public o_bedroom_toy {
 public:
  o_bedroom_toy_frog(Game& owner, Point at);
  void update() override;
};

/// It is heard each time it takes off.
class o_bedroom_toy_squirrel : public o_bedroom_toy {
 public:
  o_bedroom_toy_squirrel(Game& owner, Point at);
  void update() override;

 private:
  bool played_sound_ = false;
};

/// The sheep, which rocks in her arms for as long as she claps.
class o_bedroom_static_toys : public Object {
 public:
  o_bedroom_static_toys(Game& owner, Point at);
  void update() override;

 private:
  Pulse rocking_{.low = -6, .high = 6, .rate = 1, .value = 0, .rising = false};
};

}  // namespace pemma
