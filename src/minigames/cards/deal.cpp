#include "minigames/cards/deal.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "assets/minigames/cards.h"
#include "minigames/cards/tile.h"

namespace pemma {
namespace {

/// The columns of a six-wide grid that hold a card, row by row. The last layout serves every later stage too.
using Layout = std::array<std::string_view, 4>;
constexpr std::array<Layout, 10> layouts{{
    {"", "23", "23", ""},
    {"", "123", "234", ""},
    {"", "1234", "1234", ""},
    {"", "012345", "1234", ""},
    {"14", "012345", "1234", ""},
    {"14", "012345", "1234", "14"},
    {"14", "012345", "1234", "1423"},
    {"1234", "012345", "1234", "1423"},
    {"012345", "012345", "1234", "1423"},
    {"012345", "012345", "012345", "1423"},
}};

constexpr double gap = 32 * factor;
/// The grid's six columns stand round the middle of the board; a layout's own rows may lie off it (the six cards'
/// rows are staggered), but every deal as a whole is centred.
constexpr double middle_column = 2.5;

std::vector<Point> spots_of(const Game& game, const Layout& layout) {
  const Point size = game.library.box(s_cards_tile).size();
  const Point pitch = size + Point{gap, gap};
  const Point first{game.room_size.x / 2 - middle_column * pitch.x, 1.5 * size.y};
  std::vector<Point> spots;
  for (std::size_t row = 0; row < layout.size(); ++row)
    for (const char column : layout[row]) spots.push_back(first + Point{(column - '0') * pitch.x, row * pitch.y});
  return spots;
}

void shuffle(std::vector<int>& faces, Random& random) {
  for (std::size_t left = faces.size(); left > 1; --left)
    std::swap(faces[left - 1], faces[random.whole(0, static_cast<double>(left - 1))]);
}

std::vector<int> shuffled_pairs(Game& game, std::size_t pairs) {
  std::vector<int> vegetables(game.library.frames(s_cards_vegetables));
  std::iota(vegetables.begin(), vegetables.end(), 0);
  shuffle(vegetables, game.random);
  std::vector<int> faces;
  for (std::size_t pair = 0; pair < pairs; ++pair) faces.insert(faces.end(), 2, vegetables.at(pair));
  shuffle(faces, game.random);
  return faces;
}

}  // namespace

std::vector<o_tile*> lay_out_cards(Game& game, int stage) {
  const std::vector<Point> spots = spots_of(game, layouts.at(std::min<std::size_t>(stage, layouts.size()) - 1));
  const std::vector<int> faces = shuffled_pairs(game, spots.size() / 2);
  std::vector<o_tile*> cards;
  for (std::size_t card = 0; card < spots.size(); ++card)
    cards.push_back(&game.create<o_tile>(spots[card], faces[card]));
  return cards;
}

}  // namespace pemma
