/*
 * Runs the coins and hearts that pop up as rewards, from their bounce to their payout.
 * `RewardProp` holds the common course: rise, fall, land, be collected by touch or by timeout, fly
 * to the top bar, pay. The two kinds supply their own movement, their payment and a `Kind` with
 * pictures, sounds and speeds. The value is credited on arrival, not on collection, and the game
 * is saved right after it.
 */
#include "progression/reward_props.h"

#include <algorithm>
#include <cmath>

#include "assets/fonts.h"
#include "assets/progression.h"
#include "assets/sounds.h"
#include "core/child.h"
#include "core/controls/tap_gate.h"
#include "core/save.h"
#include "core/top_bar.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "progression/rewards.h"
#include "services/analytics.h"

namespace pemma {
namespace {

/// Lower on the screen is nearer, so larger.
double size_at(double y, double smaller_by) { return std::max(cat_scale_at(y) - smaller_by, 0.2 * sf) * sf; }

/// Frees a prop's slot, if it has one, and saves what it has paid.
void sc_reward_prop_adjust_array(Game& game, int prop_id) {
  // A prop with an id of -1 holds no slot, but its payment still has to be saved.
  if (prop_id != -1) game.record._reward_prop.at(prop_id).used = -1;
  sc_force_save(game);
}

/// The "+14xp" that drifts up from a collected heart.
class o_exp_text : public Object {
 public:
  // Shows a thousand times the experience, so 0.014 reads "+14xp". It drifts left or right at
  // random unless another heart lies to one side, when it moves away from that one; with several,
  // the last one visited decides.
  explicit o_exp_text(Game& owner, const o_level_heart& heart)
      : Object(owner, heart.pos),
        text_("+" + std::to_string(rounded(heart.exp_value * 1000)) + "xp"),
        start_y_(pos.y),
        dir_(game.random.pick({-1, 1})) {
    // `sc_draw_exp_text` draws it instead, at a time of the caller's choosing.
    visible = false;
    for (const auto& other : game.each<o_level_heart>())
      if (other.pos.x != pos.x) dir_ = other.pos.x > pos.x ? -1 : 1;
  }

  void update() override {
    pos += Point{4 * sf * dir_, -3 * factor} * game.step();
    // Fading starts after a climb of 24 * factor, which is 8 steps at this speed, and from full
    // opacity takes 40 more.
    if (at_most(pos.y, start_y_ - 24 * factor) && approach(alpha, 0, 0.025)) destroy();
  }

  void draw_text(Canvas& canvas) const {
    constexpr Colour pink{236, 89, 166};
    const auto write = [&](double drop, Colour colour, double opacity, Blend blend) {
      canvas.text(
          text_, pos + Point{0, drop},
          {.font = f_main, .scale = 2.2 * 0.7 * sf, .colour = colour, .alpha = opacity * alpha, .blend = blend});
    };
    // From back to front: a dark copy set slightly lower as a shadow, the text itself, and a faint
    // additive copy that brightens it.
    write(2 * factor, colour::black, 0.7, Blend::normal);
    write(0, pink, 1, Blend::normal);
    write(0, pink, 0.2, Blend::add);
  }

 private:
  std::string text_;
  double start_y_;
  double dir_;
};

}  // namespace

void sc_draw_exp_text(const Game& game, Canvas& canvas) {
  for (const auto& text : game.each<o_exp_text>()) text.draw_text(canvas);
}

RewardProp::RewardProp(Game& owner, Point at, double rest_y, const Kind& kind)
    : o_prop(owner, at, kind.picture), start_y_(at.y), rest_y_(rest_y), kind_(kind), glow_(kind.glow) {}

// Once collected, a prop does nothing but fly. The timeout runs during the bounce too, so it can
// collect a prop that has not landed, while a touch counts only after landing.
void RewardProp::update() {
  glow_.update(game);
  if (acquired_) return fly();

  if (bounce_ == Bounce::rising) {
    if (rise()) bounce_ = Bounce::falling;
  } else if (bounce_ == Bounce::falling && fall()) {
    bounce_ = Bounce::landed;
  }

  if (steps_to_acquire_.ran_out(game)) {
    collect(kind_.waited_event);
  } else if (bounce_ == Bounce::landed && touched()) {
    collect(kind_.tapped_event);
    sc_play_sound(game, kind_.tap_sound);
  }
}

// A held pointer counts, so that a finger can sweep them up.
bool RewardProp::touched() const {
  return game.input.held && is_near(game.input.pointer, kind_.reach) && !blocked(game, TapGate::room);
}

// Setting `acquired_` sends later updates to `fly`, so a prop is collected and reported once.
void RewardProp::collect(std::string_view event) {
  acquired_ = true;
  collected();
  sc_flurry(game, event);
}

void RewardProp::fly() {
  const Box area = box();
  if (!game.low_quality())
    game.effects.show(Effect::spark, {game.random.real(area.left, area.right), game.random.real(area.top, area.bottom)},
                      scale.y <= 0.7 ? EffectSize::small : EffectSize::medium, kind_.spark);

  const Point target = game.at_design(kind_.target);
  // Moves until it is within `arrives_within` of the target; the payout happens in the frame that
  // finds it there.
  if (!is_near(target, kind_.arrives_within)) return move_towards(target, kind_.flying_speed);
  sc_play_sound(game, kind_.arrival_sound);
  redeem();
}

// Paying comes before the slot is freed and the game saved, so that the save holds the payment.
void RewardProp::redeem() {
  pay();
  sc_reward_prop_adjust_array(game, prop_id);
  destroy();
}

// The shadow stays on the floor and grows with the prop's approach. With a `rest_y_` of 900, a
// prop at 450 has a shadow half as wide as on landing, at an opacity of 0.125 instead of 0.25.
void RewardProp::draw_with_shadow(Canvas& canvas) const {
  const double nearness = pos.y / rest_y_;
  const double radius = std::abs(width()) / 2 * nearness;
  canvas.fill_ellipse(Box::around({pos.x, rest_y_ + height() / 2}, radius, radius / 4),
                      {colour::black, 0.25 * nearness}, 24);
  draw_self(canvas);
}

// Takes just the props lying on the floor; `draw_gui` takes those that bounce or fly, so none is
// drawn twice.
void RewardProp::draw_on_floor(Canvas& canvas) const {
  if (acquired_ || bounce_ != Bounce::landed) return;
  draw_with_shadow(canvas);
  draw_glow(canvas);
}

void RewardProp::draw_gui(Canvas& canvas) {
  if (acquired_) {
    draw_self(canvas);
  } else if (bounce_ != Bounce::landed) {
    draw_with_shadow(canvas);
  }
}

const RewardProp::Kind o_star_reward::kind{.tapped_event = "Coin acquired after clicking",
                                           .waited_event = "Coin acquired without clicking",
                                           .picture = s_reward_coin,
                                           .glow = {.high = 0.7, .rate = 0.1},
                                           .reach = 2,
                                           .tap_sound = sd_click,
                                           .spark = {255, 221, 39},
                                           .target = hud_coin_spot,
                                           .flying_speed = 26 * factor,
                                           .arrives_within = 4 * factor,
                                           .arrival_sound = sd_coin_collect};

// It comes to rest at the height where it appeared.
o_star_reward::o_star_reward(Game& owner, Point at) : RewardProp(owner, at, at.y, kind) {
  scale = size_at(at.y, 0.5);
  prop_bottom_y = at.y + height() / 2;
}

void o_star_reward::update() {
  if (const auto cat = cat_depth(game)) depth = *cat + 1;
  if (acquired()) spin();
  RewardProp::update();
}

// The ratio slows the coin as it climbs: with a top of 600 the step is 1 + 18 * factor at 900 and
// 1 + 12 * factor on reaching the top.
bool o_star_reward::rise() { return approach(pos.y, top(), 1 + 12 * factor * pos.y / top()); }

bool o_star_reward::fall() { return approach(pos.y, rest_y_, 1 + 12 * factor * top() / pos.y); }

// Narrows the coin to nothing and widens it again. The other face is swapped in at zero width,
// where the change cannot be seen.
void o_star_reward::spin() {
  scale.y += (widening_ ? -0.01 : 0.01) * factor * game.step();
  if (!approach(scale.x, widening_ ? 0.5 * sf : 0, 0.05 * factor)) return;
  widening_ = !widening_;
  if (widening_) frame = 1 - frame;
}

void o_star_reward::pay() {
  earn(game, coins);
  record.coins_icon_scale_steps = 3;
}

const RewardProp::Kind o_level_heart::kind{.tapped_event = "Heart acquired after clicking",
                                           .waited_event = "Heart acquired without clicking",
                                           .picture = s_reward_heart,
                                           .glow = {.high = 0.5, .rate = 0.05},
                                           .reach = 16 * factor,
                                           .tap_sound = sd_refusal,
                                           .spark = {244, 149, 196},
                                           .target = hud_heart_spot,
                                           .flying_speed = 30 * factor,
                                           .arrives_within = 20 * factor,
                                           .arrival_sound = sd_heart_collect};

// Rises from `at` but lands at `drop_y`. The bottom edge is worked out from the largest size of
// the pulse, so it does not depend on the size at the moment.
o_level_heart::o_level_heart(Game& owner, Point at, double drop_y, double value)
    : RewardProp(owner, at, drop_y, kind),
      exp_value(value),
      size_{.low = size_at(at.y, 0.6), .high = size_at(at.y, 0.6) + 0.05, .rate = 0.005} {
  scale = size_.value;
  prop_bottom_y = drop_y + game.library.box(picture).height() * size_.high / 2;
  sc_play_sound(game, sd_gui_woosh);
}

void o_level_heart::update() {
  size_.update(game);
  scale = size_.value;
  RewardProp::update();
}

void o_level_heart::draw_gui(Canvas& canvas) {
  RewardProp::draw_gui(canvas);
  // The floor pass leaves out a collected heart, so its glow is added here for the flight.
  if (acquired()) draw_glow(canvas);
}

bool o_level_heart::rise() {
  // The absolute value and the 1 keep the apex at 1 or more, as the speed is divided by it.
  const double apex = std::abs(start_y_ - 210 * factor) + 1;
  return approach(pos.y, apex, 14 * factor * pos.y / apex);
}

bool o_level_heart::fall() {
  if (!approach(pos.y, rest_y_, 12 * factor * rest_y_ / pos.y)) return false;
  // A heart that lands while the narrator blocks taps leaves the flag as it is.
  if (!blocked(game, TapGate::narrator)) mark_done(game, record._tutorial_heart);
  return true;
}

void o_level_heart::collected() { game.create<o_exp_text>(*this); }

// Raises the experience alone; the bar eases after it in `update_experience`, which also decides
// on the level.
void o_level_heart::pay() {
  record._experience += exp_value;
  cheer_top_bar_heart(game);
}

}  // namespace pemma
