/*
 * Balloons that swell when tapped, burst, and tell a referee how they ended. A tap starts one
 * countdown, whose end bursts the balloon and starts a second, whose end destroys it; pop_on
 * drives both and must be called at every update. The opening balloon floats up to the middle and
 * begins the game when popped. The others fly across the room and count as a good pop or a slip;
 * their update leaves answer_tap to its caller.
 */
#include "minigames/balloons/balloon.h"

#include <cmath>

#include "assets/economy/inventory.h"
#include "assets/minigames/balloons.h"
#include "core/controls/tap_gate.h"
#include "core/controls/taps.h"
#include "flow/sound.h"
#include "minigames/frame/invitation.h"

namespace pemma {
namespace {

/// By frame.
constexpr std::array<Colour, 8> burst_colours{{{63, 118, 246},
                                               {78, 199, 16},
                                               {139, 0, 155},
                                               {244, 210, 27},
                                               {232, 110, 18},
                                               {196, 52, 210},
                                               {236, 49, 163},
                                               {224, 39, 90}}};

constexpr double swelling_frames = 15;
constexpr double stretching_frames = 7;

}  // namespace

PoppingBalloon::PoppingBalloon(Game& owner, Point at, BalloonReferee& game_referee)
    : Object(owner, at, s_balloons), referee(game_referee) {
  // Also the index into burst_colours, where at() throws for a frame beyond the table.
  frame = game.random.whole(0, burst_colours.size() - 1);
}

void PoppingBalloon::answer_tap() {
  if (!Usc_clicked(game) || !whole() || !is_near(game.input.pointer)) return;
  if (blocked(game, TapGate::curtain | TapGate::dialog)) return;
  until_pop_.start(swelling_frames);
  sc_play_sound(game, sd_balloon_scaling);
}

bool PoppingBalloon::pop_on() {
  // Asked before the other countdown, so the update that bursts the balloon cannot also destroy
  // it. True comes only with the destruction, which is what callers act on.
  if (until_gone_.ran_out(game)) {
    destroy();
    return true;
  }
  if (until_pop_.ran_out(game)) {
    burst();
  } else if (until_pop_.running()) {
    swell();
  }
  return false;
}

// First wider, then taller.
void PoppingBalloon::swell() {
  // The target only shapes the speed and stops nothing. At width 1, towards 1.24, the bracket is
  // about 0.999, so with factor and step at 1 the width grows by nearly 0.03.
  const auto eased = [&](double towards) { return (1 - std::pow(scale.x / towards - 1, 4)) * factor * game.step(); };
  if (until_pop_.left() > stretching_frames) {
    scale.x += 0.03 * eased(1.24);
  } else {
    // Height goes first, so that both lines ease by the same width.
    scale.y += 0.025 * eased(0.79);
    scale.x -= 0.032 * eased(0.79);
  }
  approach(alpha, 0, 0.01 * factor);
}

void PoppingBalloon::burst() {
  // Keeps the balloon a moment longer, until pop_on destroys it.
  until_gone_.start(2);
  sc_stop_sound(game, sd_balloon_scaling);
  sc_play_sound(game, sd_balloon_pop);
  if (game.low_quality()) return;
  game.effects.show(Effect::firework, pos - Point{0, 30 * factor}, EffectSize::medium,
                    black ? colour::black : burst_colours.at(rounded(frame)));
}

o_balloons_init::o_balloons_init(Game& owner, BalloonReferee& game_referee)
    : PoppingBalloon(owner, {owner.room_size.x / 2, owner.room_size.y + owner.library.height(s_balloons) / 2},
                     game_referee) {}

void o_balloons_init::update() {
  if (arrived()) {
    glow_.update(game);
  } else {
    // Slows as it nears the middle: 8.5 * sf a step at the room's lower edge, where the square is
    // 0.25, and 1 * sf at the middle, where it is 1. With 1 in place of 1.1 it would all but stall
    // there.
    pos.y -= 10 * sf * (1.1 - std::pow(game.room_size.y / 2 / pos.y, 2)) * game.step();
  }
  answer_tap();
  if (pop_on()) referee.begin();
}

void o_balloons_init::draw(Canvas& canvas) {
  draw_self(canvas);
  if (!arrived()) return;
  draw_highlight(canvas, glow_.value);
  const double size = 1.2 * sf + 0.25 * glow_.value;
  draw_invitation(canvas, "Tap to pop!", pos - Point{0, game.library.height(picture) + 24 * sf * size}, size);
}

o_balloon::o_balloon(Game& owner, Point at, BalloonReferee& game_referee, Flight way)
    : PoppingBalloon(owner, at, game_referee),
      flight(way),
      size_(game.library.box(picture).size()),
      bob_{.low = at.y - size_.y, .high = at.y + size_.y, .rate = 4 * factor, .value = at.y} {}

void o_balloon::sway(bool clockwise_first) {
  // Centred on the present angle, so a later call swings about wherever the balloon then leans.
  sway_ = Pulse{
      .low = angle - 8 * sf, .high = angle + 8 * sf, .rate = 0.5 * sf, .value = angle, .rising = !clockwise_first};
}

void o_balloon::update() {
  fly();
  // Checked before the pop, so a balloon that leaves while swelling gives one verdict, not two. A
  // black one may leave without a slip but counts as one when popped.
  if (const auto edge = edge_passed()) {
    destroy();
    if (!black) referee.slip(pos, *edge);
  } else if (pop_on()) {
    black ? referee.slip(pos, Edge::none) : referee.good_pop(pos);
  }
}

void o_balloon::fly() {
  const double stride = flight.speed * game.step();
  if (flight.heading == Flight::upwards) {
    pos.y -= stride;
  } else {
    bob_.update(game);
    // Sideways it covers half its stride, 3 for a speed of 6 at step 1, and its height comes from
    // the bobbing alone.
    pos = {pos.x + (flight.heading == Flight::rightwards ? stride : -stride) / 2, bob_.value};
  }
  if (!sway_) return;
  sway_->update(game);
  angle = sway_->value;
}

// Only the edge it is heading for is tested, so a balloon may start beyond the opposite one.
std::optional<Edge> o_balloon::edge_passed() const {
  if (flight.heading == Flight::upwards && pos.y <= -size_.y / 2) return Edge::top;
  if (flight.heading == Flight::rightwards && pos.x >= game.room_size.x + size_.x) return Edge::right;
  if (flight.heading == Flight::leftwards && pos.x <= -size_.x) return Edge::left;
  return std::nullopt;
}

void o_balloon::draw(Canvas& canvas) {
  if (black) return canvas.draw(s_balloons_sulky, pos, {.scale = scale, .alpha = alpha});
  draw_self(canvas);
  // Wider than 1 only once it swells. The highlight strengthens as the balloon fades: 0.5 at alpha
  // 1, 0.6 at 0.9.
  if (scale.x > 1) draw_highlight(canvas, 1.5 - alpha);
}

}  // namespace pemma
