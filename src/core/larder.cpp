/*
 * Looks up rows in the kitchen's constant tables, by item or by snack number. Foods and fruits are
 * reached directly by their place in the tab, snacks by a search through fruits and then
 * refreshments. The checks at compile time guarantee the row order and the unique numbers that
 * these lookups rely on.
 */
#include "core/larder.h"

#include <stdexcept>

namespace pemma {
namespace {

constexpr Item item_of(const Food& row) { return row.item; }
constexpr Item item_of(const Fruit& row) { return row.snack.item; }
constexpr Item item_of(const Refreshment& row) { return row.snack.item; }

/// Whether the rows are the run of the catalog's items that starts with the first row's.
constexpr bool in_catalog_order(const auto& rows) {
  // If the first row is item k, the row at index 3 must be item k + 3.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<int>(item_of(rows[i])) != static_cast<int>(item_of(rows[0])) + static_cast<int>(i)) return false;
  return true;
}
// row_of() uses an item's place in its tab as the row index, so a row out of order would return
// another item's data.
static_assert(in_catalog_order(foods) && in_catalog_order(fruits) && in_catalog_order(refreshments));

/// Whether each number from the first to the last is some snack's, and only one's.
constexpr bool numbered_once_each() {
  // One slot for each snack: 12 fruits and 11 refreshments take the 23 numbers from 537 to 559.
  std::array<int, last_snack_number - first_snack_number + 1> uses{};
  const auto count = [&](const Snack& snack) {
    // A number outside the range is not counted. As there are as many slots as snacks, some slot
    // then stays at 0 and the check fails.
    if (snack.number >= first_snack_number && snack.number <= last_snack_number)
      ++uses.at(static_cast<std::size_t>(snack.number - first_snack_number));
  };
  for (const Fruit& fruit : fruits) count(fruit.snack);
  for (const Refreshment& refreshment : refreshments) count(refreshment.snack);
  for (const int used : uses)
    if (used != 1) return false;
  return true;
}
static_assert(numbered_once_each());

std::size_t row_of(Item item, Tab tab) {
  // The index counts within the item's own tab, so without this test a fruit could pick a food's
  // row.
  if (tab_of(item) != tab) throw std::out_of_range("not an item of that tab");
  return static_cast<std::size_t>(index_of(item));
}

// The pointer leads into a constant table and stays valid for the whole run; it is null when
// nothing matches.
const Snack* find_snack(auto matches) {
  for (const Fruit& fruit : fruits)
    if (matches(fruit.snack)) return &fruit.snack;
  for (const Refreshment& refreshment : refreshments)
    if (matches(refreshment.snack)) return &refreshment.snack;
  return nullptr;
}

}  // namespace

const Food& food_row(Item food) { return foods.at(row_of(food, Tab::food)); }

const Fruit& fruit_row(Item fruit) { return fruits.at(row_of(fruit, Tab::fruits)); }

const Meal& meal_of(Item food) { return food_row(food).meal; }

GlassFill juice_colour(Item fruit) { return fruit_row(fruit).juice; }

const Snack& snack_numbered(int number) {
  const Snack* snack = find_snack([&](const Snack& candidate) { return candidate.number == number; });
  if (!snack) throw std::out_of_range("no snack has that number");
  return *snack;
}

// Foods throw here, since the search covers only fruits and refreshments.
int snack_number(Item item) {
  const Snack* snack = find_snack([&](const Snack& candidate) { return candidate.item == item; });
  if (!snack) throw std::out_of_range("the fridge does not serve it");
  return snack->number;
}

}  // namespace pemma
