/*
 * Keeps the bird as two objects: the hoop, which stays, and a flying bird made for each outing.
 * set_free creates the flyer, and its mere existence tells the hoop that it is empty. When the
 * flyer gets home it destroys itself, and the perching loop picks up again. Owning the item is
 * what turns taps from offers into outings.
 */
#include "outdoors/pool/bird.h"

#include "assets/outdoors/pool.h"
#include "core/badges.h"
#include "core/controls/timers.h"
#include "core/needs.h"
#include "economy/stock.h"
#include "outdoors/pool/layers.h"
#include "outdoors/soft_sounds.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr Point hoop{1172, 313};
constexpr double loop_frames = 16;
constexpr double empty_hoop = 17;
constexpr double padlock_size = 0.9;
constexpr double song_gain = 0.5;
constexpr double frames_between_songs = 520;
constexpr double frames_of_an_outing = 350;

/// The bird in flight: it zigzags over the pool for a while, singing, and flies back to its hoop.
class o_pool_bird_free : public Object {
 public:
  explicit o_pool_bird_free(Game& owner)
      : Object(owner, owner.at_design(hoop + Point{13, 33}), s_pool_bird_free),
        home_(pos),
        target_{across(50, 300, game.random.coin()), down(-150, 400)} {
    depth = pool_layer::free_bird;
    alpha = 0;
  }

  void update() override {
    animation_speed = 0.5;
    approach(alpha, 1, 0.1);
    keep_playing_softly(game, sd_bird, song_gain);
    // Comes before the test of running, so zigzag cannot replace the way home with another target.
    if (outing_.ran_out(game)) target_ = home_;
    if (target_.x != pos.x) scale.x = target_.x < pos.x ? -1 : 1;

    if (outing_.running()) {
      zigzag();
    } else if (is_near(home_)) {
      sc_play_sound(game, sd_gui_woosh);
      destroy();
    } else {
      move_towards(home_, flying_speed);
    }
  }

 private:
  static constexpr double flying_speed = 700.0 / 60 * sf;

  // Somewhere between two distances from the hoop, in design units.
  double across(int least, int most, bool to_the_right) {
    return game.at_design(hoop).x + game.random.whole(least, most) * (to_the_right ? sf : -sf);
  }
  double down(int least, int most) { return (hoop.y + game.random.whole(least, most)) * sf; }

  // Each axis picks a new target when it reaches its own, so the turns in x and y fall at
  // different times. In x it swaps sides of the hoop: from the left it aims 250 to 400 to the
  // right of it, otherwise 250 to 650 to the left.
  void zigzag() {
    if (approach(pos.x, target_.x, flying_speed))
      target_.x = pos.x < game.at_design(hoop).x ? across(250, 400, true) : across(250, 650, false);
    if (approach(pos.y, target_.y, flying_speed)) target_.y = down(-90, 600);
  }

  Point home_;
  Point target_;
  Countdown outing_{frames_of_an_outing};
};

}  // namespace

o_pool_bird::o_pool_bird(Game& owner)
    : Object(owner, owner.at_design(hoop), s_pool_bird),
      press_(*this, {.slide_off_cancels = true, .sound = {}}),
      glow_(*this, record._tutorial_pool_bird) {
  depth = pool_layer::bird;
}

void o_pool_bird::update() {
  const bool at_home = !game.exists<o_pool_bird_free>();
  if (at_home) perch();
  if (owns(game, Item::singing_bird)) {
    if (!press_.down()) glow_.update();
    if (every(game, sound_steps_, frames_between_songs)) keep_playing_softly(game, sd_bird, song_gain);
  }
  // The order matters: without the item a tap ends in the offer, and with it a tap while the bird
  // is out does nothing.
  if (press_.released_inside() && !offer_unless_owned(game, Item::singing_bird) && at_home) set_free();
}

void o_pool_bird::perch() {
  frame += 0.25 * game.step();
  // Also ends the empty hoop: 17 is past 16, so the first step after the return starts the loop at
  // 0.
  if (frame >= loop_frames) frame = 0;
}

void o_pool_bird::set_free() {
  sc_stop_sound(game, sd_bird);
  play_softly(game, sd_bird, 0.3);
  glow_.mark_used();
  sc_play_sound(game, sd_gui_woosh);
  frame = empty_hoop;
  sc_set_refresh_stats(game, Item::singing_bird);
  game.create<o_pool_bird_free>();
}

void o_pool_bird::draw(Canvas& canvas) {
  constexpr double highlight = 0.4;
  // Unlocked and owned are separate: an unlocked bird has its normal picture but keeps the padlock
  // until it is owned.
  const bool unlocked = is_unlocked(game, Item::singing_bird);
  const Point foot = pos + Point{0, 363 * sf};
  canvas.draw(unlocked ? s_pool_bird_stand : s_pool_bird_stand_locked, foot);
  canvas.draw(unlocked ? s_pool_bird : s_pool_bird_locked, pos, look());
  if (press_.down()) canvas.draw(s_pool_bird_stand, foot, {.alpha = highlight, .blend = Blend::add});
  glow_.draw(canvas, press_.down(), highlight);

  if (owns(game, Item::singing_bird)) {
    sc_draw_unlock_effect(game, canvas, *this);
  } else {
    draw_padlock(canvas, pos, padlock_size);
  }
}

// Gives the same place and size as draw does for the padlock, so the two must change together.
std::optional<Padlock> o_pool_bird::padlock_for(Item item) const {
  if (item != Item::singing_bird) return std::nullopt;
  return Padlock{pos, padlock_size};
}

}  // namespace pemma
