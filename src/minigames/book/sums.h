#pragma once

#include <string>

#include "core/basics.h"
#include "engine/random.h"

namespace pemma {

enum BookOperation { book_op_addition = 1, book_op_subtraction, book_op_multiplication, book_op_division };

/// One line of the exercise book.
struct Equation {
  BookOperation operation;
  int a;
  int b;
  int result;
  int false_answer;  ///< close to the result, and never negative

  /// Such as "12 + 7 = ".
  std::string question() const;
};

/// The four operations take turns, from addition at stage 1.
BookOperation math_operation(int stage);
Equation make_equation(Random& random, int stage);

}  // namespace pemma
