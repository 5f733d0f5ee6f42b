/*
 * Draws a candelabrum with three flames that can be tapped out once the candles are owned. Until
 * then, an invisible touch spot answers taps with the offer to buy them. A flame keeps its state
 * in its opacity and a countdown: a tap drops the opacity to 0, the countdown holds it there, and
 * then it climbs back to 1. Ownership is read again on each update, so a purchase takes effect
 * without rebuilding the room.
 */
#include "assets/rooms/house/living.h"
#include "assets/sounds.h"
#include "characters/requests.h"
#include "core/controls/timers.h"
#include "core/controls/touch.h"
#include "core/needs.h"
#include "flow/sound.h"
#include "progression/padlock.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

struct Candle {
  Point spot;  ///< in design units
  double tallness;
  // Kept apart from spot because the object stands at the candle, placed through at_design, while
  // its flame is drawn elsewhere through at_factor.
  Point flame_spot;  ///< in the 2730-wide design space
  double flame_size;
};

constexpr auto candles = std::to_array<Candle>({
    {{1098, 335}, 1, {1562, 412}, 1},
    {{1058, 333}, 0.8, {1509, 422}, 0.9},
    {{1137, 334}, 0.7, {1604, 436}, 0.8},
});

/// The candelabrum on the mantelpiece.
class o_living_candles : public Object, public Padlocked {
 public:
  explicit o_living_candles(Game& owner) : Object(owner, owner.at_design(1035, 286), s_living_candles) {
    depth = house_layer::on_wall;
  }

  void draw(Canvas& canvas) override {
    canvas.draw(is_unlocked(game, Item::candles) ? picture : s_living_candles_locked, pos);
    draw_padlock_of(*this, Item::candles, canvas);
  }

  std::optional<Padlock> padlock_for(Item item) const override {
    return padlock_if(item == Item::candles, {box().centre(), 0.5});
  }
};

/// Where a tap offers the candles, until they are bought.
class o_living_candle_unlock : public Object {
 public:
  explicit o_living_candle_unlock(Game& owner) : Object(owner, owner.at_design(1098, 340), s_living_candle_unlock) {
    visible = false;
    scale = 0.45;
  }

  void update() override {
    // Ownership is tested first because this object stays in the room after a purchase made there.
    // The tutorial refusal comes last, so that it answers a real touch and not every frame.
    if (owns(game, Item::candles) || !is_touched(*this, TapGate::room | TapGate::child) || refuse_during_tutorial(game))
      return;
    sc_play_sound(game, sd_click);
    offer_unless_owned(game, Item::candles);
  }
};

/// One candle's flame. A tap on the candle blows it out, and it lights again by itself.
class o_living_candle_mask : public Object {
 public:
  o_living_candle_mask(Game& owner, const Candle& candle)
      : Object(owner, owner.at_design(candle.spot), s_living_candle_fire), candle_(candle) {
    mask = s_living_candle_mask;
    scale.y = candle.tallness;
  }

  void update() override {
    animation_speed = 0.25;
    // An opacity below 1 means out or relighting, and taps are ignored until it is full again.
    // After the wait it rises by 0.05 a step, so about 20 steps from dark to full.
    if (alpha < 1) {
      if (out_.due(game)) approach(alpha, 1, 0.05);
    } else if (owns(game, Item::candles) && is_touched(*this)) {
      blow_out();
    }
  }

  void draw(Canvas& canvas) override {
    canvas.draw(is_unlocked(game, Item::candles) ? picture : s_living_candle_fire_locked, flame(),
                {.frame = frame, .scale = candle_.flame_size, .alpha = alpha});
  }

 private:
  Point flame() const { return game.at_factor(candle_.flame_spot); }

  void blow_out() {
    constexpr double frames_out = 170;
    alpha = 0;
    out_.start(frames_out);
    game.effects.show(Effect::smoke, game.on_screen(flame()), EffectSize::small, colour::grey);
    sc_flurry(game, "Turned off Candle Light");
    sc_set_refresh_stats(game, Item::candles);
    sc_set_request_reward(game, request_candles);
    sc_play_sound(game, sd_gui_woosh);
  }

  // A reference is enough because the table of candles has static storage and outlives the room's
  // objects.
  const Candle& candle_;
  Countdown out_;
};

}  // namespace

void create_candles(Game& game) {
  game.create<o_living_candles>();
  if (!owns(game, Item::candles)) game.create<o_living_candle_unlock>();
  for (const Candle& candle : candles) game.create<o_living_candle_mask>(candle);
}

}  // namespace pemma
