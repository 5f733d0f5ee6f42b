#include <fmt/format.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "core/larder.h"
#include "rooms/kitchen/ingredients/panel.h"
#include "support/player.h"

namespace pemma {
namespace {

/// What each frame of a picture shows, by the id that its `<use>` refers to, read from the drawing itself.
std::map<int, std::string> frames_of(const std::string& sheet, std::string_view picture) {
  std::ifstream file(std::string(PEMMA_ASSETS) + "/" + sheet);
  EXPECT_TRUE(file) << sheet;
  const std::regex use(R"re(<use href="#([\w-]+)"[^>]*data-frame="(\d+)")re");
  std::map<int, std::string> shown;
  bool inside = false;
  for (std::string line; std::getline(file, line);) {
    if (line.find(fmt::format("<g id=\"{}\"", picture)) != std::string::npos) inside = true;
    if (!inside) continue;
    if (line.find("</g>") != std::string::npos) break;
    std::smatch match;
    if (std::regex_search(line, match, use)) shown[std::stoi(match[2])] = match[1];
  }
  return shown;
}

/// The catalog's name as the drawings spell it: "Fried Chicken" is fried_chicken, or fried-chicken.
std::string spelt(Item item, char space) {
  std::string name(info(item).name);
  for (char& letter : name) letter = letter == ' ' ? space : static_cast<char>(std::tolower(letter));
  return name;
}

// A picture with a frame for each of a tab's items has them in the order of the larder's rows, which is the tab's.
TEST(Larder, EveryPictureOfATabsItemsFollowsItsRows) {
  struct Case {
    const char* sheet;
    const char* picture;
    Tab tab;
    const char* prefix;  ///< of what each frame uses, before the item's name
    char space;
  };
  for (const Case& sheet : {
           Case{"rooms/kitchen/room/table.svg", "s_kitchen_food", Tab::food, "s_item_", '_'},
           Case{"rooms/kitchen/oven/foods.svg", "s_oven_food_list_raw", Tab::food, "raw-", '-'},
           Case{"rooms/kitchen/oven/foods.svg", "s_oven_food_list_done", Tab::food, "s_item_", '_'},
           Case{"rooms/kitchen/oven/panel.svg", "s_oven_gui_food", Tab::food, "s_item_", '_'},
           Case{"rooms/kitchen/food/raw.svg", "s_raw_food", Tab::food, "raw-", '-'},
           Case{"rooms/kitchen/juice/panel.svg", "s_juice_gui_fruit", Tab::fruits, "s_item_", '_'},
       }) {
    std::map<int, std::string> rows;
    int row = 0;
    for (const Item item : items_of(sheet.tab)) rows[row++] = sheet.prefix + spelt(item, sheet.space);
    EXPECT_EQ(frames_of(sheet.sheet, sheet.picture), rows) << sheet.picture;
  }
}

// The meal's shadow shows the meal of its own frame.
TEST(Larder, TheMealsShadowFollowsTheMeal) {
  std::ifstream file(std::string(PEMMA_ASSETS) + "/rooms/kitchen/room/table.svg");
  const std::regex use(R"re(<use href="#s_kitchen_food" data-show="(\d+)" data-frame="(\d+)")re");
  int frames = 0;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, use)) continue;
    EXPECT_EQ(match[1], match[2]);
    ++frames;
  }
  EXPECT_EQ(frames, static_cast<int>(foods.size()));
}

// However long the list, the end of the handle's travel brings its last row to where the first row began.
TEST(Larder, TheLastRowOfEachListScrollsIntoPlace) {
  for (const auto& [room, handle] :
       {std::pair{Room::oven, "o_oven_gui"}, std::pair{Room::juice, "o_juice_gui_handle"}}) {
    Player player(room, "set shop_home inventory7 1\n");
    const auto rows = [&] { return player.game().each<IngredientRow>(); };
    const Point first_at_start = (*rows().begin()).pos;
    player.run(fmt::format("drag {} to wide 1535 1000\n", handle));
    Point last_at_end{};
    for (const IngredientRow& row : rows()) last_at_end = row.pos;
    EXPECT_NEAR(last_at_end.y, first_at_start.y, 5) << handle;
  }
}

}  // namespace
}  // namespace pemma
