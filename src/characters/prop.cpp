#include "characters/prop.h"

#include <algorithm>
#include <cmath>

namespace pemma {

void draw_among_props(const Object& figure, Character character, Canvas& canvas, const std::function<void()>& drawing) {
  // The floor is sorted in bands. Within one, the props keep their order and lie behind the figure; all that lies
  // below the room shares the last.
  constexpr double band_height = 10;
  const Game& game = figure.game;
  const double lowest = game.room_size.y + (character == character_cat ? figure.height() : 0);
  const auto band = [&](double foot_line) {
    return std::min(std::ceil(foot_line / band_height), std::floor(lowest / band_height) + 1);
  };

  std::vector<const o_prop*> props;
  for (const o_prop& prop : game.each<o_prop>())
    if (prop.character == character) props.push_back(&prop);
  std::ranges::stable_sort(props, {}, [&](const o_prop* prop) { return band(prop->prop_bottom_y); });

  const double own_band = band(figure.pos.y + game.library.box(figure.picture).bottom * figure.scale.y - 2 * sf);
  auto prop = props.begin();
  for (; prop != props.end() && band((*prop)->prop_bottom_y) <= own_band; ++prop) (*prop)->draw_on_floor(canvas);
  drawing();
  for (; prop != props.end(); ++prop) (*prop)->draw_on_floor(canvas);
}

}  // namespace pemma
