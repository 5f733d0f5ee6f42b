#pragma once

#include <optional>

#include "core/basics.h"

namespace pemma {

/// What the layers below the characters ask of the child and the cat. The characters answer, through the table
/// of places.
struct ChildHooks {
  bool (*exists)(const Game& game) = nullptr;
  bool (*asleep)(const Game& game) = nullptr;
  void (*make_sleepy)(Game& game) = nullptr;
  void (*cheer)(Game& game) = nullptr;
  void (*delight)(Game& game) = nullptr;
  void (*refill)(Game& game) = nullptr;
  void (*save)(Game& game) = nullptr;
  std::optional<double> (*cat_depth)(const Game& game) = nullptr;
};

bool child_exists(const Game& game);
bool child_is_asleep(const Game& game);
/// Her last energy is gone: she stops and takes the sleepy pose.
void make_child_sleepy(Game& game);
/// An idle child cheers.
void sc_pemma_activity_happy_expression(Game& game);
/// An idle child who is not sleepy is happy.
void delight_child(Game& game);
/// Her props are those of a child with energy again.
void refill_child(Game& game);
/// The full save's keys that come from the child and the cat themselves, while they exist.
void save_characters(Game& game);
/// The cat's depth, while she is in the room.
std::optional<double> cat_depth(const Game& game);

/// The size of the cat, and of what she leaves behind, at a height in the room.
constexpr double cat_scale_at(double y) { return y / (1445 * factor) + 0.35 * factor; }

}  // namespace pemma
