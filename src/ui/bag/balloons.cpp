/*
 * Sends up a shower of balloons that rise from below the screen until they leave it or are tapped.
 * release_balloons creates them, and each then runs on two countdowns: until_pop_ while it swells
 * and until_gone_ for the moment after the pop. update tests for leaving, popping and swelling
 * before it looks for a tap, so a balloon already tapped cannot be tapped again.
 */
#include "ui/bag/balloons.h"

#include <cmath>

#include "assets/economy/inventory.h"
#include "core/child.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "flow/sound.h"

namespace pemma {
namespace {

/// By frame.
constexpr std::array<Colour, 8> colours{{{121, 102, 242},
                                         {247, 224, 36},
                                         {220, 35, 93},
                                         {242, 154, 31},
                                         {117, 217, 17},
                                         {202, 58, 215},
                                         {146, 0, 153},
                                         {248, 99, 186}}};

/// One balloon of the shower: it rises until it is off the screen, or is tapped, swells and pops.
class o_gui_balloons : public Object, public Blocker {
 public:
  o_gui_balloons(Game& owner, Point at) : Object(owner, at, s_gui_balloons), Blocker(TapGate::balloons) {
    // The frame is also the index into colours, which gives the firework in pop the balloon's own
    // colour.
    frame = game.random.whole(0, colours.size() - 1);
    fly_speed_ = game.random.whole(10 * factor, 14 * factor);
  }

  void update() override {
    pos.y -= fly_speed_ * game.step();
    if (pos.y <= -game.library.box(picture).height() / 2 || until_gone_.ran_out(game)) return destroy();
    if (until_pop_.ran_out(game)) {
      pop();
    } else if (until_pop_.running()) {
      swell();
    } else if (!until_gone_.running() && tapped()) {
      until_pop_.start(15);
      sc_play_sound(game, sd_balloon_scaling);
    }
  }

  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override { draw_self(canvas); }

 private:
  bool tapped() const {
    // The balloons' own gate is taken out, since each balloon holds it and would otherwise block
    // taps on itself and the others.
    constexpr TapGate in_the_way = (TapGate::room - TapGate::balloons) | TapGate::hud;
    return Usc_clicked(game) && is_near(game.input.screen_pointer) && !blocked(game, in_the_way);
  }

  // First wider, then taller.
  void swell() {
    // Slows the step the further scale.x is from `towards`: at 1.21 against 0.79 it gives about
    // 0.92 of the full rate.
    const auto ease = [&](double towards) { return 1 - std::pow(scale.x / towards - 1, 4); };
    // Of the 15 frames a tap starts, those with more than 7 left widen it. The rest stretch it
    // upwards, bring the width back to 1 and fade it.
    if (until_pop_.left() > 7) {
      approach(scale.x, 1.21, 0.021 * ease(1.24));
      return;
    }
    approach(scale.y, 1.175, 0.0175 * ease(0.79));
    approach(scale.x, 1, 0.0224 * ease(0.79));
    approach(alpha, 0, 0.01 * factor);
  }

  void pop() {
    until_gone_.start(2);
    // Without a child there is nobody to cheer, but the balloon still pops with its sound.
    if (child_exists(game)) {
      delight_child(game);
      sc_set_gui_refresh_stats(game, Refill::fun, 0.05);
    }
    sc_stop_sound(game, sd_balloon_scaling);
    sc_play_sound(game, sd_balloon_pop);
    if (!game.low_quality())
      game.effects.show(Effect::firework, pos - Point{0, 30 * factor}, EffectSize::medium, colours.at(rounded(frame)));
  }

  double fly_speed_ = 0;
  Countdown until_pop_;
  Countdown until_gone_;
};

}  // namespace

void release_balloons(Game& game) {
  const Point size = game.library.box(s_gui_balloons).size();
  for (int row = 0; row < (game.low_quality() ? 1 : 2); ++row) {
    // Row 0 starts 1 to 3 balloon heights below the screen and row 1 starts 4 to 6 below, so the
    // second wave stays behind the first at the start.
    const double top = game.room_size.y + (1 + 3 * row) * size.y;
    for (double x = size.x * factor; x < game.room_size.x; x += (size.x + 40) * factor)
      game.create<o_gui_balloons>(Point{x, static_cast<double>(game.random.whole(top, top + 2 * size.y))});
  }
}

}  // namespace pemma
