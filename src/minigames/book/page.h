#pragma once

#include <vector>

#include "core/object.h"
#include "minigames/book/sums.h"

namespace pemma {

/// One of the two answers that are offered for an equation. Its page draws it.
class o_book_choice_mask : public Object {
 public:
  enum class Mark { open, right, wrong, passed_over };

  o_book_choice_mask(Game& owner, Point at, int number, int equation);

  void draw_on_page(Canvas& canvas, double page_alpha) const;

  const int answer;
  const int row;
  Mark mark = Mark::open;
};

/// The open book with the ten equations of a stage. Its answer bubbles end with it.
class o_book : public Object {
 public:
  static constexpr int rows = 10;

  o_book(Game& owner, int stage);

  void update() override;
  void draw(Canvas& canvas) override;
  void destroyed() override { game.destroy_all<o_book_choice_mask>(); }

  /// Marks a bubble as the answer to its equation, and says whether it is right.
  bool choose(o_book_choice_mask& chosen);

  std::vector<Equation> test;

 private:
  void sc_book_initialise_test(int stage);

  double text_alpha_ = 0;
};

}  // namespace pemma
