#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace engine {

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Starts a new sequence, which itself follows from the first seed.
  void reseed();

  double real(double low, double high);
  /// Both bounds can come up; fractional bounds are rounded, and their order does not matter.
  int whole(double low, double high);
  bool one_in(int chances) { return whole(1, chances) == 1; }
  bool coin() { return one_in(2); }

  template <class Choices>
  auto pick(const Choices& choices) {
    return *std::next(std::begin(choices), whole(0, static_cast<double>(std::size(choices)) - 1));
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace engine
