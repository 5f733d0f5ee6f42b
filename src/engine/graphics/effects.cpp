/*
 * Turns a table of particle swarms into ready-made small effects. The constructor makes one
 * particle cloud for each pairing of magnification and table row, and show() finds the clouds
 * again by that same order, so the two must agree. Showing an effect emits from the rows that
 * carry its name, while drawing and clearing go over the clouds of both magnifications.
 */
#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/graphics/particles.h"

namespace engine {
namespace {

/// One swarm of a small effect. Sizes are widths in room units, whatever the picture's own.
struct Ingredient {
  Effect effect;
  // A pointer to a member, so that the table can be constant although the pictures come with the
  // Art given to the constructor.
  Picture Effects::Art::*picture;
  int count;
  ParticleKind kind;
};

constexpr Varying all_round{0, 360};

constexpr std::array ingredients{
    // A twinkle that turns and shrinks, and sheds a few specks.
    Ingredient{Effect::spark,
               &Effects::Art::twinkle,
               1,
               {.size = {34, 42, -1.4}, .orientation = {-20, 20, 3}, .alpha = {1, 1, 0}, .life = {22, 26}}},
    Ingredient{Effect::spark,
               &Effects::Art::twinkle,
               3,
               {.size = {9, 15, -0.35},
                .speed = {1, 1.7, -0.05},
                .direction = all_round,
                .alpha = {0.6, 1, 0},
                .life = {18, 26}}},
    // Clouds that burst outwards, slow down and melt.
    Ingredient{Effect::puff,
               &Effects::Art::cloud,
               9,
               {.size = {20, 32, 0.5},
                .speed = {1.1, 2.1, -0.08},
                .direction = all_round,
                .orientation = {0, 360, 1},
                .alpha = {0.95, 0.7, 0},
                .life = {22, 32}}},
    // Wisps that rise and sway.
    Ingredient{Effect::smoke,
               &Effects::Art::cloud,
               4,
               {.size = {14, 24, 0.45},
                .speed = {0.6, 1.4},
                .direction = {70, 110, 0, 20},
                .orientation = {0, 360, 0.8},
                .alpha = {0.55, 0.4, 0},
                .life = {34, 48}}},
    // A flash, a ring of stars, and glitter that sinks inside it.
    Ingredient{
        Effect::firework, &Effects::Art::twinkle, 1, {.size = {30, 30, 4}, .alpha = {1, 0.6, 0}, .life = {12, 12}}},
    Ingredient{Effect::firework,
               &Effects::Art::twinkle,
               22,
               {.size = {13, 18, -0.2, 2},
                .speed = {3, 3.6, -0.09},
                .direction = all_round,
                .orientation = {0, 90, 4},
                .gravity = 0.025,
                .alpha = {1, 1, 0},
                .life = {34, 44}}},
    Ingredient{Effect::firework,
               &Effects::Art::twinkle,
               26,
               {.size = {6, 11, -0.1, 3},
                .speed = {0.8, 2.6, -0.06},
                .direction = all_round,
                .gravity = 0.03,
                .alpha = {1, 0.9, 0},
                .life = {36, 54}}},
};

/// By EffectSize.
constexpr std::array magnifications{1.0, 1.8};

// The change and the wiggle grow with the range, so its course over time keeps its shape: {3, 3.6,
// -0.09} times 1.8 gives {5.4, 6.48, -0.162}.
Varying operator*(const Varying& range, double times) {
  return {range.min * times, range.max * times, range.change * times, range.wiggle * times};
}

}  // namespace

Effects::Effects(Engine& engine, const Art& art) {
  for (const double magnification : magnifications) {
    for (const Ingredient& ingredient : ingredients) {
      ParticleKind kind = ingredient.kind;
      kind.picture = art.*ingredient.picture;
      // Dividing by the width makes a size in the table count as a width: at 1.8 a picture 90 wide
      // gets the factor 0.02. A width below 1 counts as 1, so nothing is divided by zero.
      kind.scale = magnification / std::max(1.0, engine.library.width(kind.picture));
      // Lives stay as they are, so a magnified swarm must move faster to spread in proportion.
      kind.speed = kind.speed * magnification;
      kind.gravity *= magnification;
      clouds_.push_back(std::make_unique<Particles>(engine, kind));
    }
  }
}

Effects::~Effects() = default;

void Effects::show(Effect effect, Point at, EffectSize size, Colour tint) {
  // The clouds lie size by size, so with seven rows the second size begins at index 7. A size
  // without a magnification would reach past the end.
  const std::size_t first = static_cast<std::size_t>(size) * ingredients.size();
  for (std::size_t i = 0; i < ingredients.size(); ++i)
    if (ingredients[i].effect == effect) clouds_[first + i]->emit(at, ingredients[i].count, tint);
}

void Effects::draw(Canvas& canvas) const {
  for (const auto& cloud : clouds_) cloud->draw(canvas);
}

void Effects::clear() {
  for (const auto& cloud : clouds_) cloud->clear();
}

}  // namespace engine
