/*
 * Plays out a reward of 50 coins: the cauldron slides in, spills one coin per update and fades
 * away after the last has landed. A coin is booked when it reaches the counter, so until then the
 * reward is split between coins not yet spilled and coins in flight. settle_cauldron() books both
 * parts, which keeps the total right when the show is cut short. Cauldron and coins are marked
 * invisible and are drawn through draw_cauldron() instead.
 */
#include "ui/hud/cauldron.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/progression.h"
#include "assets/sounds.h"
#include "assets/ui/hud.h"
#include "core/object.h"
#include "core/text.h"
#include "core/veil.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "progression/progression.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

constexpr int total_reward_coins = 50;
constexpr double frames_before_fading = 145;
constexpr double updates_to_climb = 66;

constexpr ParticleKind leaping_coins{.picture = s_hud_coin,
                                     .scale = sf,
                                     .size = {0.2, 0.3, 0.005},
                                     .speed = {2 * sf, 2.5 * sf},
                                     .direction = {45, 135},
                                     .orientation = {0, 360, 6},
                                     .alpha = {0.7, 1, 0},
                                     .life = {30, 40}};

/// One coin on its way from the cauldron up to the counter.
class o_gui_cauldron_coin : public Object {
 public:
  // The climb per update is the height divided by 66: a coin starting 660 below the counter rises
  // by 10. Coins from different heights thus take equally long.
  o_gui_cauldron_coin(Game& owner, Point at)
      : Object(owner, at, s_hud_coin),
        target_(game.at_design(hud_coin_spot)),
        climb_((at.y - target_.y) / updates_to_climb),
        facing_(game.random.pick({-1, 1})),
        rotation_speed_(game.random.real(6, 12) * sf * game.random.pick({-1, 1})) {
    visible = false;
    scale = 0;
  }

  // Paced in updates, like the spilling, so that the stream keeps its shape on a slow device.
  void update() override {
    step_towards(scale.y, 0.6 * sf, 0.02);
    // A facing of -1 mirrors the coin through a negative width.
    scale.x = scale.y * facing_;
    angle += rotation_speed_;
    step_towards(pos.y, target_.y, climb_);
    approach(pos.x, target_.x, 1);
    if (distance(pos, target_) > 16 * sf) return;

    record.coins_icon_scale_steps = 2;
    earn(game, 1, sd_coin);
    destroy();
  }

 private:
  Point target_;
  double climb_;
  double facing_;
  double rotation_speed_;
};

/// The cauldron that slides in under the coin counter and spills a challenge's reward into it.
class o_gui_cauldron : public Object {
 public:
  explicit o_gui_cauldron(Game& owner) : Object(owner, {-101 * sf, 818 * sf}, s_gui_cauldron) {
    visible = false;
    scale = sf;
    sc_play_sound(game, sd_unlock);
  }

  void update() override {
    if (!arrived()) return slide_in();
    steps_ += game.step();
    // Nothing below runs before the last coin is out, although steps_ is already counting.
    if (spawned_coins_ < total_reward_coins) return spill();
    // On a slow device coins may still be climbing when the fade is over. The cauldron waits for
    // them, because it is the one that draws them.
    if (at_least(steps_, frames_before_fading) && approach(alpha, 0, 0.05) && !game.exists<o_gui_cauldron_coin>())
      destroy();
  }

  /// Pays what it has not spilled yet, and goes.
  void settle() {
    // Coins already in flight are not counted here; they pay for themselves on landing, or
    // settle_cauldron() books them.
    earn(game, total_reward_coins - spawned_coins_);
    destroy();
  }

  // Grows with the slide: 0 at the left edge, 0.25 halfway, 0.5 on arrival. Then it fades along
  // with the cauldron.
  double dimming() const { return 0.5 * std::max(0.0, pos.x) / target_x_ * alpha; }

  void draw_with_coins(Canvas& canvas) const {
    draw_self(canvas);
    for (const auto& coin : game.each<o_gui_cauldron_coin>()) coin.draw_self(canvas);
    coin_particles_.draw(canvas);
    if (steps_ > 0)
      canvas.draw(s_gui_cauldron_effect, pos - Point{0, 47 * sf}, {.frame = 0.3 * steps_, .alpha = alpha});
    canvas.draw(s_gui_cauldron_front, pos + Point{0, 81 * sf}, look());
    sc_draw_text_with_shadow(canvas, "+" + std::to_string(total_reward_coins) + " Coins!", pos + Point{0, 215 * sf},
                             {.font = f_main, .scale = sf, .alpha = alpha});
  }

 private:
  bool arrived() const { return pos.x == target_x_; }

  void slide_in() {
    // Aims 50 * sf beyond the target, so the slide slows down but still has a pull of 2.5 * sf at
    // the end. Left of the screen the pull stays constant.
    const double pull = 0.05 * (target_x_ + 50 * sf - std::max(0.0, pos.x));
    if (step_towards(pos.x, target_x_, 1 + pull * game.step())) sc_play_sound(game, sd_clean);
  }

  void spill() {
    const auto between = [&](int low, int high) { return game.random.whole(low, high) * sf; };
    game.create<o_gui_cauldron_coin>(pos + Point{between(-73, 73), between(12, 87)});
    ++spawned_coins_;
    // Low quality sprays particles for every second coin only; the coins themselves all appear.
    if (!game.low_quality() || spawned_coins_ % 2 == 0) coin_particles_.emit(pos + Point{between(-58, 58), 15 * sf}, 2);
  }

  double target_x_ = game.at_design(hud_coin_spot).x;
  int spawned_coins_ = 0;
  double steps_ = 0;  ///< since its arrival
  Particles coin_particles_{game, leaping_coins};
};

}  // namespace

void slide_in_cauldron(Game& game) {
  // Pays what the earlier cauldron still held; its coins in flight carry on to the counter.
  if (auto* running = game.first<o_gui_cauldron>()) running->settle();
  game.create<o_gui_cauldron>();
}

void settle_cauldron(Game& game) {
  if (auto* running = game.first<o_gui_cauldron>()) running->settle();
  // The coins must be counted before they are destroyed.
  earn(game, game.count<o_gui_cauldron_coin>());
  game.destroy_all<o_gui_cauldron_coin>();
}

void draw_cauldron_dimmer(const Game& game, Canvas& canvas) {
  if (const auto* cauldron = game.first<o_gui_cauldron>()) draw_veil(game, canvas, cauldron->dimming());
}

void draw_cauldron(const Game& game, Canvas& canvas) {
  if (const auto* cauldron = game.first<o_gui_cauldron>()) cauldron->draw_with_coins(canvas);
}

}  // namespace pemma
