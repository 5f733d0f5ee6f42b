/*
 * Runs a fire through a cycle of burning, dying down, lying cold and lighting again. The strength
 * of the fire, from 1 to 0, drives the opacity of the flames and of the glow on the floor, the
 * smoke and the crackling sound. A tap counts only at full strength; from there the cycle runs by
 * itself until the fire is full again.
 */
#include "assets/rooms/house/living.h"
#include "assets/sounds.h"
#include "characters/pemma/pemma.h"
#include "core/controls/glow.h"
#include "core/controls/touch.h"
#include "flow/sound.h"
#include "rooms/house/living/furniture.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr ParticleKind smoke{
    .picture = s_living_fireplace_smoke,
    .size = {0.4, 0.7, -0.01, 0.1},
    .speed = {2, 3, 0, 0.1},
    .direction = {84, 95, 0, 2},
    .orientation = {0, 360, 0, 25},
    .faces_motion = true,
    .alpha = {0.4, 0.8, 0},
    .life = {15, 30},
};

/// The fire in the hearth. A tap puts it out, and it lights again by itself.
class o_living_fireplace_grid : public Object {
 public:
  explicit o_living_fireplace_grid(Game& owner) : Object(owner, owner.at_design(1000, 530), s_living_fireplace_grid) {}

  void update() override {
    index_ += 0.25 * game.step();
    // This must be tested before the strength, which is still 1 on the first update after a tap;
    // otherwise burn would run again and the fire would not begin to fall.
    if (going_out_) {
      die_down();
    } else if (fire_ >= 1) {
      burn();
    } else if (cold_.due(game)) {
      approach(fire_, 1, rate);
    }
    // The check follows the state change, so the crackle that die_down stops at strength 0 is not
    // started again in the same update.
    if (fire_ > 0) keep_playing(game, sd_fireplace);
  }

  void draw(Canvas& canvas) override {
    canvas.draw(s_living_fireplace_coals, pos + Point{3, 2} * sf);
    smoke_.draw(canvas);
    canvas.draw(s_living_fireplace_fire, pos + Point{5, 29} * sf, {.frame = index_, .alpha = fire_});
    draw_self(canvas);
    glow_.draw(canvas);
    canvas.draw(s_living_fireplace_shadow, pos + Point{0, 91 * factor}, {.scale = fire_, .alpha = fire_});
  }

 private:
  static constexpr double rate = 0.05;

  void burn() {
    glow_.update();
    const auto* her = game.first<o_pemma>();
    // The child shields the hearth from taps only while she is fully visible. When she is absent
    // or faded, a tap goes through where she stands.
    if (!is_touched(*this, her && her->fully_visible() ? TapGate::room | TapGate::child : TapGate::room)) return;
    going_out_ = true;
    sc_flurry(game, "Clicked fireplace");
    glow_.mark_used();
  }

  void die_down() {
    constexpr double frames_cold = 146;
    // approach reports arrival, so this stays true until the strength reaches 0, about 20 steps at
    // 0.05 each.
    going_out_ = !approach(fire_, 0, rate);
    // Smoke starts at half strength, two puffs an update, and the last ones come as the fire goes
    // out.
    if (at_most(fire_, 0.5)) give_off_smoke();
    if (going_out_) return;
    cold_.start(frames_cold);
    sc_stop_sound(game, sd_fireplace);
    sc_play_sound(game, sd_gui_woosh);
  }

  void give_off_smoke() {
    for (int puff = 0; puff < 2; ++puff) {
      const Point offset{game.random.real(-30, 30), game.random.real(-18, -5)};
      smoke_.emit(pos + offset * sf, 1, game.random.pick({Colour{98, 98, 98}, colour::grey}));
    }
  }

  Glow glow_{*this, record._tutorial_fireplace};
  Particles smoke_{game, smoke};
  double fire_ = 1;  ///< 1 burning, 0 out
  bool going_out_ = false;
  Countdown cold_;
  double index_ = 0;
};

}  // namespace

void create_fireplace(Game& game) { game.create<o_living_fireplace_grid>(); }

}  // namespace pemma
