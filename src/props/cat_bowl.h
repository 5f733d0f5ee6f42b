#pragma once

#include <string_view>

#include "characters/surroundings.h"
#include "core/controls/glow.h"
#include "core/controls/press.h"
#include "progression/unlock_effect.h"

namespace pemma {

/// What sets one room's bowl apart. Offsets are from the bowl, in factor units at the bowl's scale.
struct BowlStyle {
  Picture bowl, locked, food;
  Point food_offset;
  Point badge_offset;
  double padlock_size = 0.5;
  std::string_view event;  ///< sent when the cat is fed
  Sound sound;
  bool gives_way_to_cat = false;  ///< a tap on the cat in front of it is hers alone
};

/// The cat's bowl: a tap sends her to eat, or offers cat food when there is none.
class CatBowl : public Object, public PetBowl, public Padlocked {
 public:
  CatBowl(Game& owner, Point at, const BowlStyle& style);

  void update() override;
  void draw(Canvas& canvas) override;
  std::optional<Padlock> padlock_for(Item item) const override;

 private:
  void call_cat();
  void draw_food(Canvas& canvas, double opacity, Blend blend) const;

  BowlStyle style_;
  Press press_;
  Glow glow_{*this, record._tutorial_cat_food};
};

/// Draws the "Pet Food" bar while the cat eats. `anchor` is the middle of its top edge.
void draw_pet_food_bar(const Game& game, Canvas& canvas, Point anchor);

}  // namespace pemma
