/*
 * Turns a chosen toy into play. A posed toy is just a state of hers, with no object made; a floor
 * toy is created near her and she reacts to it; the sheep needs both a pose and an object. The two
 * tables decide which way an item goes, and the queries below read the same posed table, so a new
 * entry there is also counted as playing. An item in neither table, other than the sheep, does
 * nothing beyond the change to her animation speed.
 */
#include "rooms/house/toys/play_toys.h"

#include <algorithm>
#include <cmath>

#include "characters/cat/cat.h"
#include "characters/pemma/pemma.h"
#include "rooms/house/toys/bedroom_toy.h"

namespace pemma {
namespace {

/// A toy that is part of a pose of hers.
struct PosedToy {
  Item toy;
  PemmaState state;
};

constexpr auto posed_toys = std::to_array<PosedToy>({
    {Item::talking_doll, pemma_state_play_doll},
    {Item::abc_cubes, pemma_state_abc_cubes},
    {Item::cute_cat, pemma_state_play_cute_cat},
    {Item::puzzle_box, pemma_state_puzzle},
    {Item::penguin, pemma_state_play_penguin},
    {Item::teddy_bear, pemma_state_play_teddy},
    {Item::crocodile, pemma_state_play_crocodile},
});

/// A toy that is put down on the floor. Offsets are design units from her feet, at her full size.
struct FloorToy {
  Item toy;
  void (*put_down)(Game&, Point);
  std::optional<std::array<double, 2>> sides;  ///< none: it starts near the middle of the room
  double down;
  int scares_cat_one_in = 0;  ///< a toy that can scare the cat can frighten her too
};

// Gives each toy class a plain function of the same signature, so that the table can hold them as
// pointers.
template <class Toy>
void put_down(Game& game, Point at) {
  game.create<Toy>(at);
}

constexpr auto floor_toys = std::to_array<FloorToy>({
    {Item::walking_turtle, put_down<o_bedroom_turtle>, std::nullopt, 20},
    {Item::train, put_down<o_bedroom_train>, std::nullopt, 15},
    {Item::monkey_drummer, put_down<o_bedroom_toy_monkey>, {{-28, -53}}, -55},
    {Item::squirrel, put_down<o_bedroom_toy_squirrel>, {{-35, 32}}, -59},
    {Item::jumping_frog, put_down<o_bedroom_toy_frog>, {{-55, 55}}, -57, 4},
    {Item::snake, put_down<o_bedroom_toy_snake>, {{-45, 45}}, -53, 4},
    {Item::spider, put_down<o_bedroom_toy_spider>, {{0, 0}}, 13, 2},
});

// Her height scale sizes both axes, so the offset shrinks with her, and a negative scale.x would
// not swap left and right.
Point beside(const o_pemma& her, Point offset) { return her.pos + offset * (sf * her.scale.y); }

void play_on_floor(o_pemma& her, const FloorToy& play) {
  Game& game = her.game;
  Point at = beside(her, {play.sides ? game.random.pick(*play.sides) : 0, play.down});
  // Replaces the x taken from her, up to 100 design units either side of the room's middle. The y
  // still comes from her feet.
  if (!play.sides) at.x = game.room_size.x / 2 + game.random.whole(-100, 100) * sf;
  play.put_down(game, at);

  const bool scary = play.scares_cat_one_in > 0;
  // Her fright is one in four for any scary toy, whatever the cat's odds. The cat's roll below is
  // separate: with the spider, at one in two, both are startled one time in eight.
  const bool afraid = scary && game.random.one_in(4);
  her.start(afraid ? pemma_state_afraid
                   : game.random.pick({pemma_state_happy, pemma_state_laugh_long, pemma_state_laugh}));
  if (scary && game.random.one_in(play.scares_cat_one_in)) sc_cat_shake(game);
}

}  // namespace

void sc_spawn_bedroom_toy(o_pemma& her, Item toy) {
  her.animation_speed = std::abs(her.animation_speed);
  if (const auto* posed = std::ranges::find(posed_toys, toy, &PosedToy::toy); posed != posed_toys.end()) {
    her.start(posed->state);
  } else if (const auto* play = std::ranges::find(floor_toys, toy, &FloorToy::toy); play != floor_toys.end()) {
    play_on_floor(her, *play);
  } else if (toy == Item::sheep) {
    // The clap is started before the sheep is made, because the sheep fades whenever her picture
    // is not the clap.
    her.start(pemma_state_clap);
    her.game.create<o_bedroom_static_toys>(beside(her, {2, -167}));
  }
}

bool toy_is_out(const Game& game) { return game.exists<o_bedroom_toy>() || game.exists<o_bedroom_static_toys>(); }

bool toy_is_playing(const Game& game) {
  const auto* her = game.first<o_pemma>();
  // Posed toys leave no object to look for, so her state is checked as well.
  return toy_is_out(game) || (her && std::ranges::find(posed_toys, her->state, &PosedToy::state) != posed_toys.end());
}

void draw_play_toys(Game& game, Canvas& canvas) {
  for (auto& toy : game.each<o_bedroom_toy>()) toy.draw(canvas);
  for (auto& toy : game.each<o_bedroom_static_toys>()) toy.draw(canvas);
}

}  // namespace pemma
