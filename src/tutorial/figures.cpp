/*
 * Moves and draws the two speakers from a few frame counters. In each frame a figure is to get
 * either talk() or listen(), and both work on the same counters, so hands sink from wherever they
 * were when the talking stopped. Drawing only reads the counters.
 */
#include "tutorial/figures.h"

#include <optional>

#include "assets/characters/pemma.h"
#include "assets/tutorial/narrator.h"
#include "engine/graphics/transform.h"

namespace pemma {
namespace {

constexpr double frame_rate = 0.2;

/// Who listens stands in a lilac shade, which leaves her colours her own.
Colour light(bool dimmed) { return dimmed ? Colour{228, 222, 244} : colour::white; }

}  // namespace

void Slide::come() {
  // A figure on its way down ignores this; it can come again only once it is hidden.
  if (hidden()) state_ = State::coming;
}

void Slide::leave() {
  if (!hidden()) state_ = State::leaving;
}

bool Slide::update(const Game& game) {
  if (state_ == State::leaving && game.approach(y_, hidden_y_, speed_)) state_ = State::hidden;
  // The state changes on arrival, so true is returned just once for each way up.
  if (state_ != State::coming || !game.approach(y_, shown_y_, speed_)) return false;
  state_ = State::in_place;
  return true;
}

void MomFigure::talk(const Game& game) {
  // Restarted in each talking frame, so the wait for a blink begins only when she falls silent.
  until_blink_.start(10);
  blink_.stop();
  mouth_ = wrapped(mouth_ + frame_rate * game.step(), 7);
  // The arms rise from 0 to 8, rest there for 60, sink to 5, rest for 30 and rise again. They
  // reach 0 only in listen().
  if (!arms_held_.due(game) || !game.approach(arms_, arms_rising_ ? 8 : 5, frame_rate)) return;
  arms_held_.start(arms_rising_ ? 60 : 30);
  arms_rising_ = !arms_rising_;
}

void MomFigure::listen(const Game& game) {
  mouth_ = 0;
  arms_rising_ = true;
  arms_held_.stop();
  // No blink is counted until the arms are down.
  if (!game.approach(arms_, 0, frame_rate)) return;
  // Called to let the blink run down; its result is not needed.
  blink_.ran_out(game);
  if (!until_blink_.ran_out(game)) return;
  // Both countdowns start together, so the eyes are shut for 11 out of every 90.
  until_blink_.start(90);
  blink_.start(11);
}

template <typename Each>
void MomFigure::each_piece(Each&& each) const {
  const bool blinking = blink_.running();
  each(s_tutorial_hair, Point{}, 0, blinking ? 2 * sf : 0);
  each(s_tutorial_legs, Point{-3, 170}, 0, 0);
  each(s_tutorial_torso, Point{0, 193}, arms_, 0);
  if (blinking) {
    each(s_tutorial_head_blink, Point{-3, -1}, 0, 0);
  } else {
    each(s_tutorial_head, Point{}, mouth_, 0);
  }
}

void MomFigure::draw(Canvas& canvas, Point at, bool dimmed) const {
  each_piece([&](Picture picture, Point offset, double frame, double angle) {
    canvas.draw(picture, at + offset * size_ * sf,
                {.frame = frame, .scale = {-size_, size_}, .angle = angle, .tint = light(dimmed)});
  });
}

Box MomFigure::box(const Game& game, Point at) const {
  std::optional<Box> all;
  each_piece([&](Picture picture, Point offset, double, double) {
    const Box& own = game.library.box(picture);
    const Point origin = at + offset * size_ * sf;
    // She is drawn mirrored, so left and right change places: a piece from -40 to 60 at size 0.5,
    // with its origin at 100, covers 70 to 120.
    const Box piece{origin.x - own.right * size_, origin.y + own.top * size_, origin.x - own.left * size_,
                    origin.y + own.bottom * size_};
    all = all ? engine::bounding(*all, piece) : piece;
  });
  return all.value_or(Box{});
}

void ChildFigure::talk(const Game& game) {
  // One counter serves two pictures, so it starts afresh when the idle one gives way to the
  // talking one.
  if (!hands_up_) frame_ = 0;
  hands_up_ = true;
  if (game.approach(frame_, rising_ ? 8.8 : 3, frame_rate)) rising_ = !rising_;
}

void ChildFigure::listen(const Game& game) {
  rising_ = true;
  if (hands_up_) {
    hands_up_ = !game.approach(frame_, 0, frame_rate);
  } else {
    frame_ = wrapped(frame_ + frame_rate * game.step(), game.library.frames(s_pemma_stand_idle));
  }
}

void ChildFigure::draw(Canvas& canvas, Point at, bool dimmed) const {
  canvas.draw(hands_up_ ? s_tutorial_pemma_talk : s_pemma_stand_idle, at, {.frame = frame_, .tint = light(dimmed)});
}

}  // namespace pemma
