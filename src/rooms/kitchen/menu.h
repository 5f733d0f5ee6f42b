#pragma once

#include <optional>

#include "core/catalog.h"
#include "engine/geometry.h"

// How each food and drink looks on the table, and how the child takes it.

namespace pemma {

/// A frame of the pictures of a drink. The blender makes the first five.
enum GlassFill : int {
  fill_grape,
  fill_green,
  fill_red,
  fill_orange,
  fill_yellow,
  fill_milk,
  fill_fizzy,
  fill_tomato,
  fill_nectar,
};

GlassFill juice_colour(Item fruit);

/// A cooked food. The drops are in design units.
struct Meal {
  static constexpr int servings = 3;

  double table_scale, table_drop;
  double oven_scale, oven_drop;
  bool big;  ///< she eats it with both hands
};

const Meal& meal_of(Item food);

/// A fruit or a refreshment, as it comes from the fridge.
struct Snack {
  Item item;
  Picture picture;
  Box shadow_margins;  ///< beyond its sides, and up and down from its foot, in design units
  std::optional<GlassFill> drink{};
};

/// By the number that `fridge_sprite_index` holds.
const Snack& snack_numbered(int number);
int snack_number(Item item);

}  // namespace pemma
