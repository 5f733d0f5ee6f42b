#pragma once

#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

/// The child at the pool. She waits on the board until she is tapped, jumps in, and swims about on her own. Her
/// picture is her state, and `direction` her heading.
class o_pool_pemma : public Object {
 public:
  explicit o_pool_pemma(Game& owner);

  void update() override;

  bool swimming() const;

 private:
  void fade_in();
  void show_where_to_tap();
  void answer_tap();
  void sc_create_tap();
  void fly();
  void land();
  void swim();
  void ease_off_push();
  void turn_at_rim();
  void keep_off_the_edges();
  void laugh();

  double speed_value_ = 0;
  double steps_ = 0;  ///< since she landed
  double steps_dir_ = 0;
  double steps_to_laugh_ = 0;
  double butterfly_steps_ = 0;
  double exp_steps_ = 0;
  Countdown push_;
  Countdown rebound_;  ///< while it runs, neither the rim nor a tap turns her
  bool played_sound_ = false;
};

/// Whether the pointer is on her, so that a tap is not meant for what lies behind.
bool sc_is_touching_pool_pemma(const Game& game);
/// The same, up to her height on the board.
bool sc_is_touching_pool_pemma_idle(const Game& game);

}  // namespace pemma
