#pragma once

#include <array>

#include "assets/minigames/icecream.h"
#include "core/controls/timers.h"
#include "core/object.h"

namespace pemma {

inline constexpr std::array customer_lines{sd_icecream_hello, sd_icecream_wow, sd_icecream_delicious, sd_icecream_yummy,
                                           sd_icecream_no,    sd_icecream_hmm, sd_icecream_what_next};

/// The child as the customer. The room draws her between its backdrop and the stall.
class o_icecream_pemma : public Object {
 public:
  explicit o_icecream_pemma(Game& owner);

  void update() override;
  void draw_behind_stall(Canvas& canvas) const;

  /// She has walked up to the counter.
  bool arrived() const { return scale.x >= 1; }
  void approve();
  void refuse();
  void clap(double duration);

 private:
  void react(Picture pose, double duration);
  void say(Sound line);
  void greet();
  void come_closer();
  void think();

  Countdown reaction_;
  Countdown until_thinking_;
  Countdown thinking_;
  bool change_to_idle_ = false;
  bool backwards_ = false;
  bool greeted_ = false;
};

}  // namespace pemma
