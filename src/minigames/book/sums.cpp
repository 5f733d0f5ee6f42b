/*
 * Makes the equations of a stage, each with its result and one wrong answer. The stage picks the
 * operation and, for all but division, the size of the numbers. A function for that operation
 * draws them, and wrong_answer repeats its guess until the number can stand beside the result.
 */
#include "minigames/book/sums.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace pemma {
namespace {

constexpr int first_hard_stage = 4;

/// Guesses until the guess is wrong, and no less than `least`.
int wrong_answer(int result, int least, const auto& guess) {
  // Starting from the result forces at least one guess. The guess must be able to reach another
  // number that is not below `least`, or the loop never ends.
  int answer = result;
  while (answer == result || answer < least) answer = guess();
  return answer;
}

int near_miss(Random& random, int result) {
  return wrong_answer(result, 0, [&] {
    const int slip = random.whole(-5, 5);
    return result + slip + random.whole(-2, 2);
  });
}

Equation addition(Random& random, int largest) {
  const int a = random.whole(1, largest);
  const int b = random.whole(1, largest);
  return {book_op_addition, a, b, a + b, near_miss(random, a + b)};
}

Equation subtraction(Random& random, int largest) {
  int a = random.whole(1, largest);
  int b = random.whole(1, largest);
  if (b > a) std::swap(a, b);
  return {book_op_subtraction, a, b, a - b, near_miss(random, a - b)};
}

Equation multiplication(Random& random, int largest) {
  const int a = random.whole(1, largest);
  const int b = random.whole(1, largest);
  // For 4 x 6 it may try 3 x 8, which is 24 again and is refused; 5 x 7 gives 35 and stands.
  const auto neighbour_in_table = [&] {
    const int row = a + random.whole(-2, 2);
    return row * (b + random.whole(-2, 2));
  };
  return {book_op_multiplication, a, b, a * b, wrong_answer(a * b, 1, neighbour_in_table)};
}

Equation division(Random& random) {
  const int a = random.whole(1, 100);
  // The redraw can end for every a, as 1 is among the divisors. A quotient of 7 gets a wrong
  // answer from 6 to 11, a quotient of 1 one from 2 to 5.
  int b = random.whole(1, 100);
  while (a % b != 0) b = random.whole(1, 30);
  return {book_op_division, a, b, a / b, wrong_answer(a / b, 1, [&] { return a / b + random.whole(-1, 4); })};
}

}  // namespace

std::string Equation::question() const {
  constexpr std::string_view symbols = "+-x/";
  return fmt::format("{} {} {} = ", a, symbols.at(operation - book_op_addition), b);
}

// Stage 5 is addition again, since (5 - 1) % 4 is 0. Stages must start at 1.
BookOperation math_operation(int stage) { return static_cast<BookOperation>(book_op_addition + (stage - 1) % 4); }

Equation make_equation(Random& random, int stage) {
  // Stage 4 is division, which takes no size, so larger numbers first show at stage 5.
  const bool hard = stage >= first_hard_stage;
  switch (math_operation(stage)) {
    case book_op_addition:
      return addition(random, hard ? 300 : 100);
    case book_op_subtraction:
      return subtraction(random, hard ? 200 : 100);
    case book_op_multiplication:
      return multiplication(random, hard ? 12 : 10);
    case book_op_division:
      break;
  }
  return division(random);
}

}  // namespace pemma
