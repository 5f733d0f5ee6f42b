/*
 * Runs the duck and the octopus that float in the bath, and the bubbles the octopus blows. Both
 * toys read the child's swell through a reference, so she has to outlive them, and their resting
 * pose follows the water. A tap starts an action that runs over several frames, raises the fun
 * need as it goes and takes no further taps until it ends. The toys are created invisible, because
 * the child draws them herself.
 */
#include "rooms/bathroom/bathtub/bath_toys.h"

#include "assets/rooms/bathroom/bathtub.h"
#include "core/controls/touch.h"
#include "core/needs.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "rooms/bathroom/bathtub/bathtub_pemma.h"
#include "rooms/bathroom/tools/tool.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double play_speed = 0.25;
constexpr TapGate toy_gate = washing_gate | TapGate::narrator;

/// The rubber duck. A tap sends it quacking across the water, and the next one back.
class o_bathtub_duck : public BathToy {
 public:
  o_bathtub_duck(Game& owner, Point at, const Swell& swell)
      : BathToy(owner, at, s_bathtub_duck), swell_(swell), start_(at) {}

  void update() override {
    // Returning here leaves taps unread during a slide, so the duck cannot turn round halfway.
    if (sliding_) return slide();
    angle = swell_.angle.value / 2;
    if (!is_touched(*this, toy_gate)) return;
    sliding_ = true;
    // It starts as false, so the first tap sends the duck out and the second brings it home.
    outwards_ = !outwards_;
    sc_play_sound(game, sd_bathtub_bump);
    sc_flurry(game, "Clicked on Bathtub Duck");
  }

 private:
  void slide() {
    constexpr int beak_open = 4;
    animation_speed = play_speed;
    amuse();
    // The quack waits for the frame with the open beak. The flag keeps it, and the refreshed need,
    // to once a slide, as the frame stays at or past 4 for a while.
    if (!quacked_ && frame >= beak_open) {
      quacked_ = true;
      game.audio.set_gain(sc_play_sound(game, sd_bathtub_quack), 0.5);
      sc_set_refresh_stats(game, Item::rubber_duck);
    }
    // The way out moves by 1 and the way back by sf, so the two can differ in pace.
    if (outwards_ ? approach(slid_, 44 * sf, 1) : approach(slid_, 0, sf)) sc_bathtub_stop_duck();
    // The same amount goes to x and y, so the duck moves on a slant, right and down, and returns
    // exactly to its start.
    pos = start_ + Point{slid_, slid_};
  }

  void sc_bathtub_stop_duck() {
    sliding_ = quacked_ = false;
    frame = animation_speed = 0;
  }

  const Swell& swell_;
  Point start_;
  double slid_ = 0;
  bool sliding_ = false;
  bool outwards_ = false;
  bool quacked_ = false;
};

/// A bubble that the octopus has blown. It grows as it wavers upwards, and pops at a tap.
class o_bathtub_octopus_bubble : public BathToy {
 public:
  o_bathtub_octopus_bubble(Game& owner, Point at)
      : BathToy(owner, at, s_bathtub_octopus_bubble),
        target_x_(at.x + game.random.whole(15, 97) * sf),
        rising_speed_(game.random.whole(3, 4) * sf) {
    // Width and height are picked separately, so a bubble can start out oval; both grow towards
    // 0.7.
    scale = {game.random.pick({0.025, 0.05}), game.random.pick({0.025, 0.05})};
    on_pause = OnPause::restore;
  }

  void update() override {
    // A bubble goes when it has left the top of the screen or when its popping animation has
    // played out.
    if (pos.y <= -height() || at_last_frame()) return destroy();
    approach(scale.x, 0.7, 0.0025);
    approach(scale.y, 0.7, 0.0025);
    drift();
    // A moving animation means that it is already popping, so a second tap does nothing.
    if (animation_speed > 0 || !is_touched(*this, washing_gate)) return;
    animation_speed = 0.5;
    sc_play_sound(game, sd_bathtub_pop_bubble);
    sc_flurry(game, "Clicked on Bathtub Bubbles");
  }

 private:
  void drift() {
    pos.y -= rising_speed_ * game.step();
    // This has to be read before approach moves x, since on arrival x equals the target and the
    // direction would be lost. A bubble that reaches its target going right gets a new one 66 to
    // 91 units to the left, and the other way about, which makes it waver.
    const bool rightwards = target_x_ > pos.x;
    if (approach(pos.x, target_x_, 0.5 * sf))
      target_x_ += (rightwards ? -game.random.whole(66, 91) : game.random.whole(59, 91)) * sf;
  }

  double target_x_;
  double rising_speed_;
};

/// The rubber octopus, which blows a stream of bubbles at a tap.
class o_bathtub_octopus : public BathToy {
 public:
  o_bathtub_octopus(Game& owner, Point at, const Swell& swell)
      : BathToy(owner, at, s_bathtub_octopus), swell_(swell), start_(at) {
    game.audio.set_gain(sd_bathtub_pop_bubble, 0.9);
    on_pause = OnPause::restore;
  }

  void update() override {
    // The pose is set before the branch below, so the octopus keeps bobbing while it blows.
    angle = -0.7 * swell_.angle.value;
    pos = start_ + Point{-swell_.drift, swell_.drift};
    if (animation_speed > 0) return blow();
    if (!is_touched(*this, toy_gate)) return;
    animation_speed = play_speed;
    sc_set_refresh_stats(game, Item::rubber_octopus);
    sc_flurry(game, "Clicked on Bathtub Octopus");
  }

 private:
  // One pass through the animation is one stream: a bubble every five frames, with the sound kept
  // going until the last frame. Setting the speed back to 0 is what lets the next tap in.
  void blow() {
    amuse();
    keep_playing(game, sd_bathtub_pop_bubble);
    if (every(game, steps_, 5)) {
      // The tilt shifts the starting point along with the picture. At angle 0 a bubble starts 44
      // to 47 units right of the octopus and 66 to 70 above it.
      const Point wand{(43 + game.random.whole(1, 4)) * sf - angle, (-71 + game.random.whole(1, 5) + angle) * sf};
      game.create<o_bathtub_octopus_bubble>(pos + wand);
    }
    if (!at_last_frame()) return;
    frame = animation_speed = steps_ = 0;
    sc_stop_sound(game, sd_bathtub_pop_bubble);
  }

  const Swell& swell_;
  Point start_;
  double steps_ = 0;
};

}  // namespace

void BathToy::amuse() { change_need(game, need_fun, 0.0006 * game.step()); }

// It runs again when the shop closes, so a toy just bought joins the bath; the checks for existing
// toys prevent a second duck or octopus.
void sc_bathtub_spawn_toys(const o_bathtub_pemma& child) {
  Game& game = child.game;
  const Point water = game.at_factor(1758, 1185);
  if (owns(game, Item::rubber_duck) && !game.exists<o_bathtub_duck>())
    game.create<o_bathtub_duck>(water + Point{-41, -8} * sf, child.swell);
  if (owns(game, Item::rubber_octopus) && !game.exists<o_bathtub_octopus>())
    game.create<o_bathtub_octopus>(water + Point{-853, 2} * sf, child.swell);
}

}  // namespace pemma
