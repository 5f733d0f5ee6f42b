#pragma once

#include <string_view>
#include <vector>

#include "core/basics.h"
#include "engine/assets/handles.h"

namespace pemma {

/// The shop's tabs. The last one sells no catalog item.
enum class Tab { fruits, food, toys, happiness, clothes, refreshments, bathroom, pet, home, coins };
inline constexpr int catalog_tab_count = 9;

/// Everything that can be bought, tab by tab in shop order.
// clang-format off
enum class Item {
  // Fruits
  watermelon, pineapple, pear, peach, apple, banana, strawberry, orange, kiwi, grapes, tomato, carrot,
  // Food
  bread, biscuit, fish, rice, pizza, fillet, fried_chicken, pie, pork, sausage, roasted_pork, roasted_pig,
  // Toys
  talking_doll, walking_turtle, abc_cubes, cute_cat, puzzle_box, rubber_duck, monkey_drummer, penguin, jumping_frog,
  teddy_bear, train, crocodile, rubber_octopus, sheep, snake, squirrel, spider,
  // Happiness
  candies, balloons, lollipop, energy_potion, happiness_potion,
  // Clothes
  formal_hairstyle, formal_dress, african_hairstyle, african_dress, american_hairstyle, american_dress,
  summer_hairstyle, summer_dress, indian_hairstyle, indian_dress, sporty_hairstyle, sporty_dress, princess_hairstyle,
  princess_dress, everyday_hairstyle, everyday_dress,
  // Refreshments
  orange_juice, lime_juice, hot_sauce, cold_sauce, milk, fizzy_drink, ketchup_mustard, tomato_juice, honey, marmalade,
  nectar,
  // Bathroom
  face_soap, shampoo, toothpaste, toilet_paper, liquid_soap, dish_sponge, cleaning_mop,
  // Pet
  cat, cat_food, cat_bed, cat_ball, small_fish_tank, large_fish_tank, singing_bird,
  // Home
  math_mini_game, fireplace_vase, candles, flower_vase, educational_tv, swing_minigame, toaster, juicer,
  swimming_pool,
};
// clang-format on
inline constexpr int item_count = 96;
inline constexpr int max_owned = 99;

/// What one use of something refills.
enum class Refill { hygiene = 1, hunger, all, fun, tiredness };

struct ItemInfo {
  enum class Kind {
    consumable,
    permanent,
    always_owned,
  };

  std::string_view name;
  Picture picture;  ///< centred, about 200 design units across at scale `sf`
  int price;
  int level;  ///< unlocks at this level; 1 is unlocked from the start
  int unlock_price;
  Refill refill;
  double amount;
  Kind kind;
  int start_stock = 0;

  bool consumable() const { return kind == Kind::consumable; }
};

const ItemInfo& info(Item item);
Tab tab_of(Item item);
/// The item's place within its tab, which is what the save file knows it by.
int index_of(Item item);
/// Throws std::out_of_range for an index outside the tab.
Item item_at(Tab tab, int index);
std::vector<Item> items_of(Tab tab);
std::vector<Item> all_items();

/// The tab's name in the save file.
std::string_view sc_get_key_string(Tab tab);
std::string_view tab_title(Tab tab);

}  // namespace pemma
