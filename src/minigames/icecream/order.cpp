/*
 * Holds the pictures and counter spots of the ingredients and makes up random orders. An order
 * grows upwards from a container, and each further piece is picked from what the one below it
 * allows.
 */
#include "minigames/icecream/order.h"

#include <algorithm>
#include <array>

#include "assets/minigames/icecream.h"

namespace pemma {
namespace {

constexpr int longest_order = 12;

// Listed in the order of IcecreamItem, whose values index it.
constexpr std::array<Ingredient, icecream_item_count> ingredients{{
    {s_icecream_cup, s_icecream_gui_cup_holder, {869, 1139}},
    {s_icecream_cone1, s_icecream_gui_cone_holder1, {825, 1278}},
    {s_icecream_cone2, s_icecream_gui_cone_holder2, {768, 1412}},
    {s_icecream_cream, s_icecream_gui_cream, {1082, 1137}},
    {s_icecream_cookies, s_icecream_gui_cookies, {1041, 1370}, 10 * factor},
    {s_icecream_syrup, s_icecream_gui_syrup, {1289, 1173}, 42 * factor},
    {s_icecream_purple, s_icecream_gui_purple, {1545, 1207}},
    {s_icecream_yellow, s_icecream_gui_yellow, {1755, 1205}},
    {s_icecream_green, s_icecream_gui_green, {1959, 1204}},
    {s_icecream_brown, s_icecream_gui_brown, {1547, 1383}},
    {s_icecream_pink, s_icecream_gui_pink, {1779, 1379}},
    {s_icecream_orange, s_icecream_gui_orange, {2003, 1369}},
}};

/// A scoop goes on anything, syrup only on a scoop, and cookies on a scoop or on syrup.
IcecreamOrder what_goes_on(IcecreamItem below) {
  IcecreamOrder items{icecream_item_purple, icecream_item_yellow, icecream_item_green,
                      icecream_item_brown,  icecream_item_pink,   icecream_item_orange};
  // This works because the scoops are the last values of the enum.
  const bool scoop = below >= icecream_item_purple;
  if (scoop) items.push_back(icecream_item_syrup);
  if (scoop || below == icecream_item_syrup) items.push_back(icecream_item_cookies);
  return items;
}

}  // namespace

const Ingredient& ingredient(IcecreamItem item) { return ingredients.at(item); }

IcecreamOrder sc_icecream_new_order(Random& random, int stage) {
  IcecreamOrder order{random.pick({icecream_item_cup, icecream_item_cone1, icecream_item_cone2})};
  // The container counts, so stage 1 asks for 3 pieces, stage 2 for 4, and from stage 10 on it
  // stays at 12.
  while (std::ssize(order) < std::min(stage + 2, longest_order))
    order.push_back(random.pick(what_goes_on(order.back())));
  // what_goes_on never offers cream, so cream can only be the top piece; it replaces one and
  // leaves the length alone.
  if (random.one_in(3)) order.back() = icecream_item_cream;
  return order;
}

}  // namespace pemma
