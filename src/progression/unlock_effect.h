#pragma once

#include <optional>

#include "core/catalog.h"

// The puff of smoke that swallows a padlock. It never draws itself: its owner draws it.

namespace pemma {

struct Padlock {
  Point at;
  Scale scale{};  ///< without `sf`
};

/// A second base for a thing that wears a padlock until its item is owned.
class Padlocked {
 public:
  virtual ~Padlocked() = default;
  /// Where its padlock for this item is; nothing for any other item.
  virtual std::optional<Padlock> padlock_for(Item item) const = 0;
};

/// Starts a puff on everything in the room that had a padlock for this item.
void sc_check_unlock_effect(Game& game, Item item);
/// The scale is without `sf`.
void sc_create_unlock_effect(Game& game, Point at, Scale scale, const Instance& owner);
/// Draws an owner's puffs. Those of the top bar and its buttons take their owner's opacity.
void sc_draw_unlock_effect(const Game& game, Canvas& canvas, const Instance& owner, double alpha = 1);
/// True until the oldest puff has covered its padlock; the pointing hand waits for that.
bool unlock_effect_is_starting(const Game& game);

}  // namespace pemma
