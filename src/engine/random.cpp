/*
 * Turns one 64-bit state into repeatable draws; each draw moves the state on, so their order
 * matters.
 */
#include "engine/random.h"

#include <algorithm>

#include "engine/numbers.h"

namespace engine {

// SplitMix64: the standard library's distributions differ from one implementation to the next.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15U;
  mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
  return mixed ^ (mixed >> 31U);
}

void Random::reseed() { state_ = next(); }

double Random::real(double low, double high) {
  // The top 53 bits fill a double exactly, giving a share from 0 to just below 1.
  return low + (high - low) * static_cast<double>(next() >> 11U) * 0x1p-53;
}

int Random::whole(double low, double high) {
  // 64 bits, because the span can reach 4e9.
  const std::int64_t first = rounded(std::min(low, high));
  const std::int64_t last = rounded(std::max(low, high));
  return static_cast<int>(first + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(last - first + 1)));
}

}  // namespace engine
