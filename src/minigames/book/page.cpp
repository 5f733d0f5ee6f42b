/*
 * Lays out a page of ten equations with two answer bubbles each, and judges the answers. The
 * constructor makes equations and bubbles together, and a bubble's row is the index of its
 * equation in test, which choose relies on. The page grows to full size before its text fades in,
 * and it draws its bubbles itself so that they share that fade.
 */
#include "minigames/book/page.h"

#include <algorithm>
#include <array>

#include "assets/fonts.h"
#include "assets/rooms/house/book.h"
#include "assets/sounds.h"
#include "core/text.h"
#include "flow/sound.h"

namespace pemma {
namespace {

using Mark = o_book_choice_mask::Mark;

/// Where a side of the book has its equations and their first bubbles, in factor units.
struct Side {
  double question_x;
  double answer_x;
};

constexpr std::array sides{Side{610, 950}, Side{1538, 1850}};
constexpr int rows_per_side = o_book::rows / 2;
constexpr double gap_between_bubbles = 60 * factor;

/// By mark.
constexpr std::array inks{deep_plum, Colour{30, 160, 80}, berry, colour::grey};

// Rows 0 to 4 are on the left and 5 to 9 on the right: row 7 takes the second side and the line at
// 436 + 175 * 2 = 786.
const Side& side_of(int row) { return sides.at(row / rows_per_side); }
double line_of(int row) { return 436 + 175 * (row % rows_per_side); }

}  // namespace

o_book_choice_mask::o_book_choice_mask(Game& owner, Point at, int number, int equation)
    : Object(owner, at, s_book_mask_choice), answer(number), row(equation) {
  visible = false;
}

// The mark's number picks the ink, so inks must keep the order of the enum.
void o_book_choice_mask::draw_on_page(Canvas& canvas, double page_alpha) const {
  const double shown = page_alpha * (mark == Mark::passed_over ? 0.5 : 1);
  canvas.draw(picture, pos, {.alpha = shown});
  canvas.text(std::to_string(answer), pos + Point{58, 26} * sf,
              {.font = f_main, .scale = sf, .colour = inks.at(static_cast<std::size_t>(mark)), .alpha = shown});
}

o_book::o_book(Game& owner, int stage) : Object(owner, owner.at_factor(1365, 415), s_book) {
  frame = math_operation(stage) - book_op_addition;
  scale = 0;
  sc_play_sound(game, sd_pop);
  sc_book_initialise_test(stage);
}

void o_book::sc_book_initialise_test(int stage) {
  for (int row = 0; row < rows; ++row) {
    // The reference holds only until the next emplace_back, which may move the equations.
    const Equation& equation = test.emplace_back(make_equation(game.random, stage));
    std::array answers{equation.result, equation.false_answer};
    if (game.random.coin()) std::ranges::reverse(answers);
    Point at = at_factor(side_of(row).answer_x, line_of(row));
    for (const int answer : answers)
      at.x += game.create<o_book_choice_mask>(at, answer, row).width() + gap_between_bubbles;
  }
}

void o_book::update() {
  if (scale.x >= 1) approach(text_alpha_, 1, 0.05);
  approach(scale.x, 1, 0.1);
  scale.y = scale.x;
}

bool o_book::choose(o_book_choice_mask& chosen) {
  // Both bubbles of the row lose their open mark, so the row cannot be answered twice; the chosen
  // one then gets its verdict. After a wrong answer the right one stays grey.
  for (auto& bubble : game.each<o_book_choice_mask>())
    if (bubble.row == chosen.row) bubble.mark = Mark::passed_over;
  const bool right = chosen.answer == test.at(chosen.row).result;
  chosen.mark = right ? Mark::right : Mark::wrong;
  return right;
}

void o_book::draw(Canvas& canvas) {
  draw_self(canvas);
  if (text_alpha_ <= 0) return;
  for (int row = 0; row < rows; ++row)
    canvas.text(test.at(row).question(), at_factor(side_of(row).question_x, line_of(row)),
                {.font = f_main, .scale = sf, .colour = deep_plum, .alpha = text_alpha_, .align = Align::top_left});
  for (const auto& bubble : game.each<o_book_choice_mask>()) bubble.draw_on_page(canvas, text_alpha_);
}

}  // namespace pemma
