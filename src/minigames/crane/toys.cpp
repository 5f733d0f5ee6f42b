/*
 * Moves the prize between the machine's floor, the claw and its fading out, and draws the pile of
 * toys around it. The prize's `update` acts on a state that `hook` and `deliver` change, and it
 * follows the crane by the pointer that `hook` leaves. Since the prize is not visible as an
 * object, it is shown through `draw_in_claw`. The pile is drawn toy by toy when fully lit, and
 * from a picture painted once when dimmed.
 */
#include "minigames/crane/toys.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include "assets/minigames/crane.h"
#include "core/controls/tap_gate.h"

namespace pemma {
namespace {

struct PiledToy {
  int frame;
  Point spot;
  double angle = 0;
  double facing = 1;
};

constexpr std::array back_row{
    PiledToy{0, {851, 1085}, 5}, PiledToy{6, {1132, 1078}, 12},    PiledToy{2, {1334, 1049}, -2},
    PiledToy{4, {1600, 1094}},   PiledToy{0, {1765, 1070}, 4, -1}, PiledToy{5, {1947, 1111}},
    PiledToy{4, {2051, 1158}},
};
constexpr std::array front_row{
    PiledToy{2, {690, 1154}, 20}, PiledToy{3, {922, 1164}, -15},    PiledToy{5, {1228, 1232}},
    PiledToy{1, {1412, 1182}, 8}, PiledToy{6, {1674, 1174}, 0, -1}, PiledToy{3, {1906, 1181}, 10},
};

using Toys = std::span<const PiledToy>;
// Back to front, so that the front toys cover the back ones; `first(1)` and `last(1)` in the
// pile's `draw` rely on this order.
constexpr std::array pile{Toys(back_row), Toys(front_row)};

void draw_rows(const Game& game, Canvas& canvas, std::span<const Toys> rows) {
  for (const Toys row : rows)
    for (const PiledToy& toy : row)
      canvas.draw(s_crane_toys, game.at_factor(toy.spot),
                  {.frame = toy.frame, .scale = {toy.facing, 1}, .angle = toy.angle});
}

/// What the rows cover.
Box area_of(const Game& game, std::span<const Toys> rows) {
  const auto box_of = [&](const PiledToy& toy) {
    return placed(game.library.box(s_crane_toys), game.at_factor(toy.spot), {toy.facing, 1}, toy.angle);
  };
  // Starts from a real toy, since a box at the origin would stretch the area to there. The first
  // row must therefore not be empty.
  Box area = box_of(rows[0][0]);
  for (const Toys row : rows)
    for (const Box box : row | std::views::transform(box_of))
      area = {std::min(area.left, box.left), std::min(area.top, box.top), std::max(area.right, box.right),
              std::max(area.bottom, box.bottom)};
  return area;
}

constexpr int first_sliding_stage = 7;
constexpr int first_fastest_stage = 15;

// Stage 6 stands still, stage 7 gives 1.3 * 1.4 = 1.82 times `sf`, stage 14 gives 3.64, and from
// stage 15 on it stays at 5.85.
double slide_speed(int stage) {
  if (stage < first_sliding_stage) return 0;
  return 1.3 * sf * (stage < first_fastest_stage ? stage / 5.0 : 4.5);
}

}  // namespace

o_crane_toys::o_crane_toys(Game& owner, int stage) : Object(owner, {}, s_crane_toys) {
  visible = false;
  alpha = 0;
  frame = game.random.whole(0, frames() - 1);
  pos = at_factor(game.random.real(823, 1925), 1147);
  slide_ = {.low = at_factor(690, 0).x,
            .high = at_factor(1950, 0).x,
            .rate = slide_speed(stage),
            .value = pos.x,
            .rising = pos.x < game.room_size.x / 2};
}

void o_crane_toys::update() {
  pulse();
  if (state_ == State::delivered) return fade_out();
  approach(alpha, 1, 0.1);
  if (state_ == State::hooked) {
    pos = crane_->pos + Point{0, game.library.height(picture) / 2 - 50 * factor};
    scale.x = 1;
  } else {
    slide_.update(game);
    pos.x = slide_.value;
  }
}

void o_crane_toys::pulse() {
  const double size = glow_.rising ? 1.32 : 1;
  approach(scale.x, size, 0.002);
  approach(scale.y, size, 0.002);
  glow_.update(game);
}

/// It squashes, then stretches away.
void o_crane_toys::fade_out() {
  if (approach(alpha, 0, 0.05)) return destroy();
  approach(scale.x, alpha > 0.5 ? 1.5 : 1, 0.02 * factor);
  if (alpha <= 0.5) approach(scale.y, 1.5, 0.03 * factor);
}

// The crane is kept by pointer and read in each hooked `update`, so it must outlive that state.
// Alpha restarts at 0 for the cross-fade in `draw_in_claw`.
void o_crane_toys::hook(const Object& crane) {
  state_ = State::hooked;
  crane_ = &crane;
  last_pos_ = pos;
  alpha = 0;
}

void o_crane_toys::deliver() {
  state_ = State::delivered;
  alpha = 0.9;
}

void o_crane_toys::draw_in_claw(Canvas& canvas) const {
  // At alpha 0.3 in the claw, the copy left on the floor still shows at 0.7.
  if (state_ == State::hooked && alpha < 1) canvas.draw(picture, last_pos_, {.frame = frame, .alpha = 1 - alpha});
  draw_self(canvas);
  if (state_ == State::standing && alpha >= 1 && !blocked(game, TapGate::result_panel))
    draw_highlight(canvas, glow_.value);
}

o_crane_pile::o_crane_pile(Game& owner, Row row) : Object(owner), row_(row) { depth = row == Row::back ? 1 : -1; }

void o_crane_pile::draw(Canvas& canvas) {
  const std::span<const Toys> rows = row_ == Row::back ? std::span(pile) : std::span(pile).last(1);
  // Lit, each row is drawn as it stands, which is the cheaper.
  if (alpha >= 1) return draw_rows(game, canvas, rows.first(1));

  // The front row fades in over the range above `dimmed`: alpha 0.6 gives (0.6 - 0.2) / 0.8 = 0.5,
  // and 0.2 gives nothing.
  const double shown = row_ == Row::back ? alpha : (alpha - dimmed) / (1 - dimmed);
  if (shown <= 0) return;
  if (!picture_) {
    const Box area = area_of(game, rows);
    canvas.paint(picture_, area, [&] { draw_rows(game, canvas, rows); });
    corner_ = area.top_left();
  }
  canvas.draw(picture_, corner_, {.alpha = shown});
}

}  // namespace pemma
