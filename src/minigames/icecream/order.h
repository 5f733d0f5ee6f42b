#pragma once

#include <vector>

#include "core/basics.h"
#include "engine/assets/handles.h"
#include "engine/random.h"

namespace pemma {

enum IcecreamItem {
  icecream_item_cup,
  icecream_item_cone1,
  icecream_item_cone2,
  icecream_item_cream,
  icecream_item_cookies,
  icecream_item_syrup,
  icecream_item_purple,
  icecream_item_yellow,
  icecream_item_green,
  icecream_item_brown,
  icecream_item_pink,
  icecream_item_orange,
};

inline constexpr int icecream_item_count = 12;

/// An ice cream from the bottom up: a container, a scoop, then scoops and toppings.
using IcecreamOrder = std::vector<IcecreamItem>;

struct Ingredient {
  Picture piece;
  Picture button;
  Point spot;       ///< of the button, in the 2730-wide design space
  double sink = 0;  ///< how far a topping settles into what is under it
};

const Ingredient& ingredient(IcecreamItem item);
IcecreamOrder sc_icecream_new_order(Random& random, int stage);

}  // namespace pemma
