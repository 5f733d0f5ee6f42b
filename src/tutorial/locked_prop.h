#pragma once

#include <optional>

#include "progression/unlock_effect.h"
#include "tutorial/narrator.h"

namespace pemma {

/// A second base for a prop whose padlock the narrator puffs away: the map's "Home" label (`tut_worldmap`), the
/// bathtub (`tut_bathroom2`), the toy box (`tut_bedroom1`), the wardrobe (`tut_bedroom4`) and the ice-cream booth
/// (`tut_park1`). The prop draws the puff, with sc_draw_unlock_effect().
class UnlockedByTutorial {
 public:
  virtual ~UnlockedByTutorial() = default;
  /// Where its padlock is, if that tutorial is the one that opens it.
  virtual std::optional<Padlock> padlock_opened_by(Tutorial tutorial) const = 0;
};

}  // namespace pemma
