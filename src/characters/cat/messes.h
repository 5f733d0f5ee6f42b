#pragma once

#include "characters/hands.h"
#include "characters/prop.h"
#include "core/controls/glow.h"

namespace pemma {

/// What the cat leaves on the floor. It is saved until it is cleaned, which pays a coin.
class o_mess : public o_prop {
 public:
  void update() override;
  /// Skips its growing in, for one that has lain here since an earlier visit.
  virtual void restore();

 protected:
  struct Kind {
    Picture picture;
    HandKind hand;
    std::string_view cleaned_event;
  };

  o_mess(Game& owner, const Kind& kind, Record::Mess& slot, bool& ever_cleaned);

  /// One frame of a full-grown mess.
  virtual void lie_about() = 0;
  virtual Point hand_spot() const = 0;

  bool is_touched() const;
  void clean();
  void draw_glowing(Canvas& canvas) const;

 private:
  void finish_growing();

  const Kind& kind_;
  Record::Mess& slot_;
  Glow glow_;
  bool spawning_ = true;
};

/// A puddle, which is wiped away with a cloth.
class o_pee : public o_mess {
 public:
  o_pee(Game& owner, Record::Mess& slot);

  void update() override;
  void restore() override;
  void draw_on_floor(Canvas& canvas) const override { draw_glowing(canvas); }
  /// One frame under the moving cloth.
  void wipe();

 private:
  static const Kind puddle;

  void lie_about() override;
  Point hand_spot() const override { return pos - Point{0, 10 * sf}; }
};

/// A poop, which is tapped away. After a while it draws a fly.
class o_poop : public o_mess {
 public:
  o_poop(Game& owner, Record::Mess& slot);

  void restore() override;
  void draw_on_floor(Canvas& canvas) const override;

 private:
  struct Fly {
    Countdown cooldown{600};
    Point offset;
    double dir = 1;
    double alpha = 0;
    double frame = 0;
    double since_swerve = 0;
    bool behind = false;
  };

  static const Kind heap;

  void lie_about() override;
  /// Low enough that the finger reaches it when drawn back.
  Point hand_spot() const override { return pos - Point{0, height() / 4}; }
  void buzz();

  Fly fly_;
};

/// The cloth under the finger that wipes a puddle. The overlays draw it.
class o_cleaner : public Object {
 public:
  explicit o_cleaner(Game& owner);

  void update() override;
  void game_paused() override { destroy(); }
};

/// The cat leaves a mess behind her, unless the house holds six of that kind already.
void sc_create_pee(const Object& cat);
void sc_create_poop(const Object& cat);

}  // namespace pemma
