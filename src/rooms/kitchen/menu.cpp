/*
 * Holds the looks of foods and drinks in fixed tables and looks them up by item or by fridge
 * number. Juice colours and meals are found by an item's index in its tab, so the rows must keep
 * the tab's order. Snacks are found by number, counted from the record's first fridge number.
 * Lookups by index are checked and throw when out of range.
 */
#include "rooms/kitchen/menu.h"

#include <algorithm>
#include <array>

#include "assets/rooms/kitchen/room.h"
#include "core/record/record.h"

namespace pemma {
namespace {

// In the order of the fruits' tab.
constexpr std::array juice_colours{fill_red, fill_yellow, fill_yellow, fill_orange, fill_yellow, fill_yellow,
                                   fill_red, fill_orange, fill_green,  fill_grape,  fill_red,    fill_orange};

// Columns follow Meal: scale and drop on the table, scale and drop in the oven, then whether it is
// big. Pizza, for one, drops 9 units on the table and 40 in the oven.
constexpr std::array<Meal, 12> meals{{
    {0.8, 0, 0.8, 0, false},     // bread
    {0.8, 16, 0.7, 33, false},   // biscuit
    {1, 0, 0.9, 24, true},       // fish
    {1, -16, 1, 0, false},       // rice
    {1, 9, 0.95, 40, true},      // pizza
    {1, 18, 1, 44, true},        // fillet
    {1, 0, 1, 17, true},         // fried chicken
    {1, 5, 1, 30, true},         // pie
    {1, 12, 0.95, 28, true},     // pork
    {0.85, -2, 0.75, 18, true},  // sausage
    {1, 16, 0.95, 28, true},     // roasted pork
    {1, 0, 0.9, 9, true},        // roasted pig
}};

// Save files know these by their place in the table.
constexpr std::array<Snack, Record::last_fridge_number - Record::first_fridge_number + 1> snacks{{
    {Item::orange_juice, s_kitchen_fridge_1, {0, 11, 0, 6}, fill_orange},
    {Item::lime_juice, s_kitchen_fridge_2, {0, 11, 0, 6}, fill_green},
    {Item::hot_sauce, s_kitchen_fridge_3, {0, 11, 0, 6}, fill_yellow},
    {Item::cold_sauce, s_kitchen_fridge_4, {0, 11, 0, 6}, fill_yellow},
    {Item::milk, s_kitchen_fridge_5, {8, 19, 0, 6}, fill_milk},
    {Item::fizzy_drink, s_kitchen_fridge_6, {0, 11, 0, 6}, fill_fizzy},
    {Item::ketchup_mustard, s_kitchen_fridge_7, {5, 12, 5, 11}},
    {Item::tomato_juice, s_kitchen_fridge_8, {0, 11, 0, 6}, fill_tomato},
    {Item::honey, s_kitchen_fridge_9, {0, 11, 0, 6}},
    {Item::marmalade, s_kitchen_fridge_10, {0, 11, 0, 6}},
    {Item::nectar, s_kitchen_fridge_11, {0, 11, 0, 6}, fill_nectar},
    {Item::carrot, s_kitchen_fridge_12, {0, 21, 0, 15}},
    {Item::banana, s_kitchen_fridge_13, {0, 19, 0, 16}},
    {Item::tomato, s_kitchen_fridge_14, {3, 15, 0, 17}},
    {Item::apple, s_kitchen_fridge_15, {0, 4, 0, 16}},
    {Item::grapes, s_kitchen_fridge_16, {3, 13, -9, 17}},
    {Item::peach, s_kitchen_fridge_17, {0, 15, 0, 14}},
    {Item::kiwi, s_kitchen_fridge_18, {0, 11, 0, 17}},
    {Item::pear, s_kitchen_fridge_19, {0, 11, 0, 10}},
    {Item::orange, s_kitchen_fridge_20, {3, 2, 2, 21}},
    {Item::pineapple, s_kitchen_fridge_21, {0, 7, 0, 10}},
    {Item::strawberry, s_kitchen_fridge_22, {9, 10, 2, 19}},
    {Item::watermelon, s_kitchen_fridge_23, {3, 11, 4, 14}},
}};

}  // namespace

// Only for the table's 12 fruits: index 3 gives orange, and 12 or more throws.
GlassFill juice_colour(Item fruit) { return juice_colours.at(index_of(fruit)); }

const Meal& meal_of(Item food) { return meals.at(index_of(food)); }

// The first fridge number maps to entry 0, the last one to the final entry.
const Snack& snack_numbered(int number) { return snacks.at(number - Record::first_fridge_number); }

// The reverse of snack_numbered(), by a search from the front. An item that is not in the table
// gets last_fridge_number + 1, which snack_numbered() would reject.
int snack_number(Item item) {
  return Record::first_fridge_number + static_cast<int>(std::ranges::find(snacks, item, &Snack::item) - snacks.begin());
}

}  // namespace pemma
