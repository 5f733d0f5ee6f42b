/*
 * Holds the shop's fixed table of items and maps between an item, its tab and its place within
 * that tab. Both directions rest on the numeric value of Item: it is the row in the catalog, and
 * each tab covers an unbroken run of values from its first item on. Checks at compile time hold
 * the tables and the enum to matching lengths. A new item therefore needs an enumerator, a row at
 * the same place, a higher item_count and a larger size for its tab.
 */
#include "core/catalog.h"

#include <array>
#include <stdexcept>

#include "assets/economy/items.h"
#include "core/larder.h"

namespace pemma {
namespace {

using enum Refill;
using enum ItemInfo::Kind;

// name, picture, price, level, unlock price, refill, amount, kind, stock of a new game
constexpr std::array<ItemInfo, item_count> catalog{{
    // Fruits
    {"Watermelon", s_item_watermelon, 50, 5, 1150, hunger, 0.05, consumable, 1},
    {"Pineapple", s_item_pineapple, 60, 5, 1175, hunger, 0.07, consumable, 1},
    {"Pear", s_item_pear, 80, 6, 1250, hunger, 0.1, consumable, 1},
    {"Peach", s_item_peach, 40, 7, 1275, hunger, 0.2, consumable, 1},
    {"Apple", s_item_apple, 100, 8, 1300, hunger, 0.15, consumable, 1},
    {"Banana", s_item_banana, 60, 9, 1325, hunger, 0.5, consumable, 1},
    {"Strawberry", s_item_strawberry, 80, 10, 1350, hunger, 0.25, consumable, 1},
    {"Orange", s_item_orange, 100, 11, 1375, hunger, 0.3, consumable, 1},
    {"Kiwi", s_item_kiwi, 120, 12, 1400, hunger, 0.35, consumable, 1},
    {"Grapes", s_item_grapes, 200, 13, 1450, hunger, 0.4, consumable, 1},
    {"Tomato", s_item_tomato, 100, 14, 1500, hunger, 0.45, consumable, 1},
    {"Carrot", s_item_carrot, 200, 15, 1600, hunger, 0.5, consumable, 1},
    // Food
    {"Bread", s_item_bread, 100, 1, 0, hunger, 0.1, consumable, 1},
    {"Biscuit", s_item_biscuit, 100, 1, 0, hunger, 0.2, consumable},
    {"Fish", s_item_fish, 200, 2, 550, hunger, 0.25, consumable},
    {"Rice", s_item_rice, 120, 3, 700, hunger, 0.3, consumable},
    {"Pizza", s_item_pizza, 240, 4, 850, hunger, 0.4, consumable},
    {"Fillet", s_item_fillet, 160, 5, 1000, hunger, 0.5, consumable},
    {"Fried Chicken", s_item_fried_chicken, 240, 6, 1250, hunger, 0.6, consumable},
    {"Pie", s_item_pie, 100, 7, 1400, hunger, 0.7, consumable},
    {"Pork", s_item_pork, 240, 8, 1450, hunger, 0.8, consumable},
    {"Sausage", s_item_sausage, 200, 9, 1550, hunger, 0.9, consumable},
    {"Roasted Pork", s_item_roasted_pork, 240, 10, 1750, hunger, 0.95, consumable},
    {"Roasted Pig", s_item_roasted_pig, 240, 11, 1900, hunger, 1, consumable},
    // Toys
    {"Talking Doll", s_item_talking_doll, 900, 1, 5000, tiredness, 1, always_owned, 1},
    {"Walking Turtle", s_item_walking_turtle, 300, 1, 5125, tiredness, 0.25, permanent},
    {"ABC Cubes", s_item_abc_cubes, 600, 2, 5250, tiredness, 0.3, permanent},
    {"Cute Cat", s_item_cute_cat, 1000, 3, 5325, tiredness, 0.35, permanent},
    {"Puzzle Box", s_item_puzzle_box, 660, 4, 5450, tiredness, 0.35, permanent},
    {"Rubber Duck", s_item_rubber_duck, 260, 5, 5475, all, 0.02, permanent},
    {"Monkey Drummer", s_item_monkey_drummer, 1100, 6, 5500, tiredness, 0.4, permanent},
    {"Penguin", s_item_penguin, 840, 7, 5520, tiredness, 0.45, permanent},
    {"Jumping Frog", s_item_jumping_frog, 940, 8, 5575, tiredness, 0.45, permanent},
    {"Teddy Bear", s_item_teddy_bear, 1000, 9, 5600, tiredness, 0.5, permanent},
    {"Train", s_item_train, 1200, 10, 5650, tiredness, 0.55, permanent},
    {"Crocodile", s_item_crocodile, 800, 11, 5700, tiredness, 0.6, permanent},
    {"Rubber Octopus", s_item_rubber_octopus, 240, 12, 5725, all, 0.02, permanent},
    {"Sheep", s_item_sheep, 1200, 13, 5750, tiredness, 0.3, permanent},
    {"Snake", s_item_snake, 1100, 14, 5800, tiredness, 0.4, permanent},
    {"Squirrel", s_item_squirrel, 1200, 15, 5850, tiredness, 0.7, permanent},
    {"Spider", s_item_spider, 1140, 16, 5900, tiredness, 0.7, permanent},
    // Happiness
    {"Candies", s_item_candies, 120, 2, 1060, hunger, 0.25, consumable},
    {"Balloons", s_item_balloons, 300, 3, 500, all, 0.5, consumable},
    {"Lollipop", s_item_lollipop, 100, 3, 600, hunger, 0.15, consumable},
    {"Energy Potion", s_item_energy_potion, 1000, 1, 0, all, 1, consumable, 1},
    {"Happiness Potion", s_item_happiness_potion, 600, 1, 0, all, 1, consumable, 1},
    // Clothes
    {"Formal Hairstyle", s_item_formal_hairstyle, 100, 3, 2460, tiredness, 0.1, permanent},
    {"Formal Dress", s_item_formal_dress, 200, 5, 2520, tiredness, 0.1, permanent},
    {"African Hairstyle", s_item_african_hairstyle, 300, 2, 2580, tiredness, 0.2, permanent},
    {"African Dress", s_item_african_dress, 400, 4, 2640, tiredness, 0.25, permanent},
    {"American Hairstyle", s_item_american_hairstyle, 500, 6, 2700, tiredness, 0.5, permanent},
    {"American Dress", s_item_american_dress, 600, 6, 2760, tiredness, 0.5, permanent},
    {"Summer Hairstyle", s_item_summer_hairstyle, 200, 7, 2520, tiredness, 0.6, permanent},
    {"Summer Dress", s_item_summer_dress, 400, 9, 2640, tiredness, 0.65, permanent},
    {"Indian Hairstyle", s_item_indian_hairstyle, 800, 8, 2880, tiredness, 0.5, permanent},
    {"Indian Dress", s_item_indian_dress, 1600, 10, 3360, tiredness, 0.5, permanent},
    {"Sporty Hairstyle", s_item_sporty_hairstyle, 100, 11, 3600, tiredness, 0.7, permanent},
    {"Sporty Dress", s_item_sporty_dress, 200, 13, 4200, tiredness, 0.75, permanent},
    {"Princess Hairstyle", s_item_princess_hairstyle, 800, 12, 4200, tiredness, 1, permanent},
    {"Princess Dress", s_item_princess_dress, 2000, 14, 6000, tiredness, 1, permanent},
    {"Everyday Hairstyle", s_item_everyday_hairstyle, 0, 1, 0, tiredness, 0.05, always_owned, 1},
    {"Everyday Dress", s_item_everyday_dress, 0, 1, 0, tiredness, 0.07, always_owned, 1},
    // Refreshments
    {"Orange Juice", s_item_orange_juice, 80, 1, 0, hunger, 0.1, consumable},
    {"Lime Juice", s_item_lime_juice, 80, 3, 600, hunger, 0.2, consumable},
    {"Hot Sauce", s_item_hot_sauce, 60, 7, 2000, hunger, 0.25, consumable},
    {"Cold Sauce", s_item_cold_sauce, 100, 2, 500, hunger, 0.3, consumable},
    {"Milk", s_item_milk, 140, 1, 0, hunger, 0.4, consumable},
    {"Fizzy Drink", s_item_fizzy_drink, 60, 4, 800, hunger, 0.5, consumable},
    {"Ketchup & Mustard", s_item_ketchup_mustard, 140, 5, 1000, hunger, 0.6, consumable},
    {"Tomato Juice", s_item_tomato_juice, 80, 6, 525, hunger, 0.7, consumable},
    {"Honey", s_item_honey, 220, 8, 1500, hunger, 0.8, consumable},
    {"Marmalade", s_item_marmalade, 180, 9, 1800, hunger, 0.9, consumable},
    {"Nectar", s_item_nectar, 160, 10, 2000, hunger, 0.95, consumable},
    // Bathroom
    {"Face Soap", s_item_face_soap, 110, 1, 0, hygiene, 1, consumable, 1},
    {"Shampoo", s_item_shampoo, 150, 1, 0, hygiene, 1, consumable, 1},
    {"Toothpaste", s_item_toothpaste, 135, 1, 0, hygiene, 1, consumable, 1},
    {"Toilet Paper", s_item_toilet_paper, 90, 1, 0, hygiene, 1, consumable, 1},
    {"Liquid Soap", s_item_liquid_soap, 125, 1, 0, hygiene, 0.5, consumable, 1},
    {"Dish Sponge", s_item_dish_sponge, 125, 1, 0, hygiene, 0.5, consumable, 1},
    {"Cleaning Mop", s_item_cleaning_mop, 600, 6, 4750, hygiene, 1, permanent},
    // Pet
    {"Cat", s_item_cat, 800, 5, 2000, all, 0.05, permanent},
    {"Cat Food", s_item_cat_food, 130, 5, 1250, all, 0.25, consumable},
    {"Cat Bed", s_item_cat_bed, 450, 8, 2200, all, 0.09, permanent},
    {"Cat Ball", s_item_cat_ball, 350, 16, 2050, all, 0.07, permanent},
    {"Small Fish Tank", s_item_small_fish_tank, 450, 7, 3000, all, 0.03, permanent},
    {"Large Fish Tank", s_item_large_fish_tank, 500, 14, 4000, all, 0.07, permanent},
    {"Singing Bird", s_item_singing_bird, 750, 18, 7500, all, 0.5, permanent},
    // Home
    {"Math mini game", s_item_math_mini_game, 500, 20, 6750, all, 1, permanent},
    {"Fireplace Vase", s_item_fireplace_vase, 125, 8, 900, all, 0.04, permanent},
    {"Candles", s_item_candles, 125, 2, 900, all, 0.04, permanent},
    {"Flower Vase", s_item_flower_vase, 0, 1, 0, all, 0.02, always_owned, 1},
    {"Educational TV", s_item_educational_tv, 950, 6, 3500, all, 0.6, permanent},
    {"Swing Minigame", s_item_swing_minigame, 1600, 19, 9250, fun, 1, permanent},
    {"Toaster", s_item_toaster, 400, 3, 3500, hunger, 1, permanent},
    {"Juicer", s_item_juicer, 700, 5, 5800, hunger, 1, permanent},
    {"Swimming Pool", s_item_swimming_pool, 3000, 17, 11000, fun, 1, permanent},
}};

// The array's length is fixed at item_count, so surplus rows fail to compile by themselves, while
// missing ones are filled with empty values at the end. A row without a name therefore marks a
// table that is too short. Only presence is tested: the rows must also stand in the order of the
// enum, or info() would hand out another item's price and picture.
constexpr bool every_item_has_a_row() {
  for (const ItemInfo& row : catalog)
    if (row.name.empty()) return false;
  return true;
}
static_assert(every_item_has_a_row(), "the catalog has a row for every item");

// One run of consecutive items. The rows stand in the order of Tab, because about() uses the
// enum's value as the index. The closing row, for coins, starts at item_count with size 0, so that
// each catalog tab has a successor to compare with.
struct TabInfo {
  // Names the tab in the save file, so it has to stay as it is even when the title changes; the
  // clothes tab, for one, is titled Outfits.
  std::string_view key;
  std::string_view title;
  Item first;
  int size;
};

constexpr int size_of(const auto& rows) { return static_cast<int>(rows.size()); }

// The kitchen's tabs are as long as its tables.
constexpr std::array<TabInfo, catalog_tab_count + 1> tabs{{
    {"fruits", "Fruits", Item::watermelon, size_of(fruits)},
    {"food", "Food", Item::bread, size_of(foods)},
    {"toys", "Toys", Item::talking_doll, 17},
    {"happiness", "Happiness", Item::candies, 5},
    {"clothes", "Outfits", Item::formal_hairstyle, 16},
    {"refreshments", "Refreshments", Item::orange_juice, size_of(refreshments)},
    {"bathroom", "Hygiene", Item::face_soap, 7},
    {"pet", "Pets", Item::cat, 7},
    {"home", "House", Item::math_mini_game, 9},
    {"", "Coins", Item{item_count}, 0},
}};

// Compares the end of each tab with the start of the next: fruits begin at 0 and hold 12, so food
// must begin at 12. The last step compares home, 87 + 9, with the coins row at 96, which ties the
// tabs to item_count as well. If a kitchen table grows without its items in the enum, the build
// stops here.
constexpr bool tabs_follow_each_other() {
  for (std::size_t tab = 0; tab < catalog_tab_count; ++tab)
    if (static_cast<int>(tabs.at(tab).first) + tabs.at(tab).size != static_cast<int>(tabs.at(tab + 1).first))
      return false;
  return true;
}
static_assert(tabs_follow_each_other(), "a tab's items end where the next tab's begin");

// A value outside Tab's range makes at() throw std::out_of_range.
const TabInfo& about(Tab tab) { return tabs.at(static_cast<std::size_t>(tab)); }

// Counts up from the first value, which works because Item's enumerators are numbered without
// gaps. A size of 0 gives an empty list, as for the coins tab.
std::vector<Item> run_of(Item first, int size) {
  std::vector<Item> items;
  items.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) items.push_back(Item{static_cast<int>(first) + i});
  return items;
}

}  // namespace

// No search is needed, as the item's value is its row. Values outside the catalog, item_count
// among them, throw std::out_of_range.
const ItemInfo& info(Item item) { return catalog.at(static_cast<std::size_t>(item)); }

// Walks forward until the next tab starts beyond the item. Cat food is item 81: pet starts at 80
// and home at 87, so the walk stops at pet. The closing row at 96 ends the walk for every catalog
// item; item_count itself would step past the table and make at() throw.
Tab tab_of(Item item) {
  int tab = 0;
  while (item >= tabs.at(tab + 1).first) ++tab;
  return Tab{tab};
}

// For cat food this is 81 - 80 = 1. Saves refer to items by this number, so inserting or
// reordering items inside a tab would make existing saves point at other items; add new ones at
// the end of their tab.
int index_of(Item item) { return static_cast<int>(item) - static_cast<int>(about(tab_of(item)).first); }

Item item_at(Tab tab, int index) {
  // Checked against the tab, not the catalog, because values run on from tab to tab: fruits with
  // 12 would otherwise yield bread. The coins tab has no items, so any index throws there.
  if (index < 0 || index >= about(tab).size) throw std::out_of_range("no such item");
  return Item{static_cast<int>(about(tab).first) + index};
}

std::vector<Item> items_of(Tab tab) { return run_of(about(tab).first, about(tab).size); }

// Item{} is value 0, watermelon, so the run covers 0 to 95 in shop order.
std::vector<Item> all_items() { return run_of(Item{}, item_count); }

// The view points at a string literal, so it may be kept for as long as the program runs.
std::string_view sc_get_key_string(Tab tab) { return about(tab).key; }

std::string_view tab_title(Tab tab) { return about(tab).title; }

}  // namespace pemma
