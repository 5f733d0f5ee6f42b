#pragma once

#include <array>
#include <optional>

#include "assets/rooms/kitchen/fridge.h"
#include "assets/rooms/kitchen/room.h"
#include "core/catalog.h"

// What the kitchen knows of each fruit, food and refreshment: a row for each, in the order of its tab. The catalog
// takes the tabs' sizes from here, the save file its ranges, the lists their lengths; and every picture with a frame
// for each of a tab's items has them in this order.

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

/// Where something stands in the fridge, in factor units.
struct Shelf {
  Picture picture;
  Point at;
  double centring = 1;  ///< the share of a fruit or a raw food that is centred in its cell
};

/// A cooked food. The drops are in design units.
struct Meal {
  static constexpr int servings = 3;

  double table_scale, table_drop;
  double oven_scale, oven_drop;
  bool big;  ///< she eats it with both hands
};

/// Where a raw food lies on the plate of the "how to make" picture.
struct PlateSpot {
  Point offset;
  double size;
};

/// A fruit or a refreshment, as it comes from the fridge to the table.
struct Snack {
  Item item;
  int number;  ///< what the save file's `fridge_sprite_index` holds while it waits on the table
  Picture picture;
  Box shadow_margins;  ///< beyond its sides, and up and down from its foot, in design units
  std::optional<GlassFill> drink{};
};

struct Food {
  Item item;
  Meal meal;
  Shelf shelf;
  PlateSpot plate;
};

struct Fruit {
  Snack snack;
  GlassFill juice;
  Shelf shelf;
};

struct Refreshment {
  Snack snack;
  Shelf shelf;
  std::optional<Point> second_bottle{};  ///< on the shelf only while more than one is owned
};

inline constexpr auto foods = std::to_array<Food>({
    // item, meal (on the table: scale, drop; in the oven: scale, drop; big), shelf, plate
    {Item::bread, {0.8, 0, 0.8, 0, false}, {s_fridge_bread, {1324, 1055}, 0.2}, {{235, -3}, 0.75}},
    {Item::biscuit, {0.8, 16, 0.7, 33, false}, {s_fridge_biscuit, {1247, 1059}, 0.2}, {{229, 20}, 0.8}},
    {Item::fish, {1, 0, 0.9, 24, true}, {s_fridge_fish, {961, 1155}, 0.5}, {{235, 3}, 0.85}},
    {Item::rice, {1, -16, 1, 0, false}, {s_fridge_rice, {874, 1002}, 0.4}, {{233, -19}, 1}},
    {Item::pizza, {1, 9, 0.95, 40, true}, {s_fridge_pizza, {1018, 1039}, 0.3}, {{231, 10}, 1}},
    {Item::fillet, {1, 18, 1, 44, true}, {s_fridge_fillet, {883, 1171}, 0.5}, {{244, 20}, 1}},
    {Item::fried_chicken, {1, 0, 1, 17, true}, {s_fridge_fried_chicken, {921, 1143}, 0.5}, {{243, -8}, 1}},
    {Item::pie, {1, 5, 1, 30, true}, {s_fridge_pie, {1134, 1041}, 0.3}, {{233, -1}, 1}},
    {Item::pork, {1, 12, 0.95, 28, true}, {s_fridge_pork, {1216, 1175}, 0.5}, {{233, 12}, 1}},
    {Item::sausage, {0.85, -2, 0.75, 18, true}, {s_fridge_sausage, {1017, 1152}, 0.5}, {{230, -1}, 0.8}},
    {Item::roasted_pork, {1, 16, 0.95, 28, true}, {s_fridge_roasted_pork, {872, 1136}, 0.5}, {{230, 24}, 0.9}},
    {Item::roasted_pig, {1, 0, 0.9, 9, true}, {s_fridge_roasted_pig, {1087, 1169}, 0.5}, {{232, 3}, 0.9}},
});

inline constexpr auto fruits = std::to_array<Fruit>({
    // snack (item, number, picture on the table, shadow margins), juice, shelf
    {{Item::watermelon, 559, s_kitchen_fridge_23, {3, 11, 4, 14}}, fill_red, {s_fridge_watermelon, {889, 691}, 0.4}},
    {{Item::pineapple, 557, s_kitchen_fridge_21, {0, 7, 0, 10}}, fill_yellow, {s_fridge_pineapple, {1232, 657}, 0.4}},
    {{Item::pear, 555, s_kitchen_fridge_19, {0, 11, 0, 10}}, fill_yellow, {s_fridge_pear, {1228, 478}, 0.3}},
    {{Item::peach, 553, s_kitchen_fridge_17, {0, 15, 0, 14}}, fill_orange, {s_fridge_peach, {949, 499}, 0.3}},
    {{Item::apple, 551, s_kitchen_fridge_15, {0, 4, 0, 16}}, fill_yellow, {s_fridge_apple, {1257, 735}, 0.3}},
    {{Item::banana, 549, s_kitchen_fridge_13, {0, 19, 0, 16}}, fill_yellow, {s_fridge_banana, {886, 488}, 0.3}},
    {{Item::strawberry, 558, s_kitchen_fridge_22, {9, 10, 2, 19}}, fill_red, {s_fridge_strawberry, {1094, 739}, 0.3}},
    {{Item::orange, 556, s_kitchen_fridge_20, {3, 2, 2, 21}}, fill_orange, {s_fridge_orange, {1021, 726}, 0.3}},
    {{Item::kiwi, 554, s_kitchen_fridge_18, {0, 11, 0, 17}}, fill_green, {s_fridge_kiwi, {1007, 486}, 0.3}},
    {{Item::grapes, 552, s_kitchen_fridge_16, {3, 13, -9, 17}}, fill_grape, {s_fridge_grapes, {1183, 725}, 0.3}},
    {{Item::tomato, 550, s_kitchen_fridge_14, {3, 15, 0, 17}}, fill_red, {s_fridge_tomato, {1088, 485}, 0.3}},
    {{Item::carrot, 548, s_kitchen_fridge_12, {0, 21, 0, 15}}, fill_orange, {s_fridge_carrot, {1159, 494}, 0.3}},
});

inline constexpr auto refreshments = std::to_array<Refreshment>({
    // snack (item, number, picture on the table, shadow margins, what she drinks), shelf, second bottle
    {{Item::orange_juice, 537, s_kitchen_fridge_1, {0, 11, 0, 6}, fill_orange}, {s_fridge_orange_juice, {1561, 503}}},
    {{Item::lime_juice, 538, s_kitchen_fridge_2, {0, 11, 0, 6}, fill_green}, {s_fridge_lime_juice, {1635, 518}}},
    {{Item::hot_sauce, 539, s_kitchen_fridge_3, {0, 11, 0, 6}, fill_yellow}, {s_fridge_hot_sauce, {1836, 559}}},
    {{Item::cold_sauce, 540, s_kitchen_fridge_4, {0, 11, 0, 6}, fill_yellow}, {s_fridge_cold_sauce, {962, 471}}},
    {{Item::milk, 541, s_kitchen_fridge_5, {8, 19, 0, 6}, fill_milk}, {s_fridge_milk, {1566, 781}}, Point{1644, 804}},
    {{Item::fizzy_drink, 542, s_kitchen_fridge_6, {0, 11, 0, 6}, fill_fizzy},
     {s_fridge_fizzy_drink, {1795, 873}},
     Point{1879, 898}},
    {{Item::ketchup_mustard, 543, s_kitchen_fridge_7, {5, 12, 5, 11}}, {s_fridge_ketchup_mustard, {1311, 491}}},
    {{Item::tomato_juice, 544, s_kitchen_fridge_8, {0, 11, 0, 6}, fill_tomato},
     {s_fridge_tomato_juice, {1551, 1137}},
     Point{1625, 1177}},
    {{Item::honey, 545, s_kitchen_fridge_9, {0, 11, 0, 6}}, {s_fridge_honey, {1710, 1256}}},
    {{Item::marmalade, 546, s_kitchen_fridge_10, {0, 11, 0, 6}}, {s_fridge_marmalade, {1792, 1301}}},
    {{Item::nectar, 547, s_kitchen_fridge_11, {0, 11, 0, 6}, fill_nectar}, {s_fridge_nectar, {1871, 1338}}},
});

/// The snacks' numbers run unbroken from here, one for each fruit and refreshment.
inline constexpr int first_snack_number = 537;
inline constexpr int last_snack_number = first_snack_number + static_cast<int>(fruits.size() + refreshments.size()) - 1;

/// Throw std::out_of_range for an item of another tab.
const Food& food_row(Item food);
const Fruit& fruit_row(Item fruit);
const Meal& meal_of(Item food);
GlassFill juice_colour(Item fruit);

/// By the number that `fridge_sprite_index` holds.
const Snack& snack_numbered(int number);
int snack_number(Item item);

}  // namespace pemma
