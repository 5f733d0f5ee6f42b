/*
 * Plays the opening of a padlock as an object that counts game steps through a short sequence and
 * is drawn only when its owner asks. Unlocking an item asks each `Padlocked` thing in the room for
 * a padlock and creates one effect for each answer. The effect keeps its owner's id, by which the
 * draw call later picks out the right puffs.
 */
#include "progression/unlock_effect.h"

#include "assets/progression.h"
#include "assets/sounds.h"
#include "core/controls/tap_gate.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "flow/sound.h"

namespace pemma {
namespace {

/// A padlock that springs open and vanishes in smoke.
class o_unlock_effect : public Object {
 public:
  o_unlock_effect(Game& owner, Point at, Scale size, Id parent)
      : Object(owner, at, s_unlock_effect), parent_id(parent) {
    visible = false;
    scale = size * sf;
  }

  void update() override {
    if (waits()) return;
    steps_ += game.step();
    // This wait of 2 steps happens twice: before the lock springs open, and again before the smoke
    // moves, because `steps_` restarts at 0 in between. After that the count stays above 2 and
    // only the 3-step rhythm matters.
    if (!at_least(steps_, 2)) return;
    if (!smoke_) {
      smoke_ = true;
      steps_ = 0;
      sc_play_sound(game, sd_puff);
    } else if (every(game, smoke_steps_, 3)) {
      // Index 1 is also where `shows_padlock` turns false, so the sound falls together with the
      // lock's disappearance.
      if (++smoke_index_ == 1) sc_play_sound(game, sd_unlock);
      // Indices 0 to 13 are drawn; reaching 14 ends the effect, about 42 steps after the smoke
      // began to move.
      if (smoke_index_ == smoke_frames) destroy();
    }
  }

  void draw_puff(Canvas& canvas, double opacity) const {
    if (shows_padlock()) canvas.draw(picture, pos, {.frame = smoke_, .scale = scale, .alpha = opacity});
    if (smoke_) canvas.draw(s_unlock_smoke, pos, {.frame = smoke_index_, .scale = scale, .alpha = opacity});
  }

  bool shows_padlock() const { return smoke_index_ == 0; }

  const Id parent_id;

 private:
  static constexpr int smoke_frames = 14;

  bool waits() const {
    // `steps_` alone is not enough, as it is back at 0 when the lock springs open. The narrator
    // only delays the start, while a dialog or an opening curtain also halts a running effect.
    const bool started = smoke_ || steps_ > 0;
    return game.curtain.transition == transition_opening || blocked(game, TapGate::dialog) ||
           (!started && blocked(game, TapGate::narrator));
  }

  bool smoke_ = false;
  int smoke_index_ = 0;
  double steps_ = 0;
  double smoke_steps_ = 0;
};

}  // namespace

void sc_check_unlock_effect(Game& game, Item item) {
  if (game.room() == Room::shop) return;
  // A wearer must be an `Instance` as well, or this cast to a reference throws.
  for (const Padlocked& wearer : game.each<Padlocked>())
    if (const auto padlock = wearer.padlock_for(item))
      sc_create_unlock_effect(game, padlock->at, padlock->scale, dynamic_cast<const Instance&>(wearer));
}

void sc_create_unlock_effect(Game& game, Point at, Scale scale, const Instance& owner) {
  game.create<o_unlock_effect>(at, scale, owner.id());
}

void sc_draw_unlock_effect(const Game& game, Canvas& canvas, const Instance& owner, double alpha) {
  for (const auto& puff : game.each<o_unlock_effect>())
    if (puff.parent_id == owner.id()) puff.draw_puff(canvas, alpha);
}

bool unlock_effect_is_starting(const Game& game) {
  const auto* puff = game.first<o_unlock_effect>();
  return puff && puff->shows_padlock();
}

}  // namespace pemma
