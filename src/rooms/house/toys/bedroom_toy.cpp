/*
 * Moves, sounds and fades the toys she plays with on the floor, and the sheep in her arms. Each
 * floor toy is the same class fed with a different Kind; the frog and the squirrel add a step of
 * their own and then hand over to the shared update. A toy lives for its Kind's lifetime, fades,
 * and destroys itself, and destroyed then silences it. All of them raise her fun while they exist,
 * fading included.
 */
#include "rooms/house/toys/bedroom_toy.h"

#include "assets/characters/pemma.h"
#include "assets/rooms/house/toys.h"
#include "assets/sounds.h"
#include "characters/pemma/pemma.h"
#include "core/badges.h"
#include "core/needs.h"
#include "flow/sound.h"

namespace pemma {
namespace {

using Kind = o_bedroom_toy::Kind;

constexpr Kind turtle{
    .picture = s_bedroom_turtle, .size = 0.9, .lifetime = 120, .stride = {0.5, 0}, .shadow = Box{-59, 13, 68, 53}};
// At a step of 1 it covers 160 design units forwards and 40 down in its 80 frames, then stands
// still while it fades.
constexpr Kind train{.picture = s_bedroom_train,
                     .size = 0.9,
                     .lifetime = 80,
                     .stride = {2, 0.5},
                     .stops_to_fade = true,
                     .sound = sd_train,
                     .gain = 0.6};
constexpr Kind spider{
    .picture = s_bedroom_toy_spider, .lifetime = 120, .stride = {0.3, 0.25}, .shadow = Box{-35, 26, 29, 64}};
constexpr Kind monkey{.picture = s_bedroom_toy_monkey,
                      .turns_round = false,
                      .lifetime = 202,
                      .sound = sd_drums_monkey,
                      .gain = 0.9,
                      .shadow = Box{0, 91, 100, 111}};
constexpr Kind frog{.picture = s_bedroom_frog_jump, .lifetime = 190, .sound = sd_frog_toy, .gain = 0.4};
constexpr Kind snake{.picture = s_bedroom_toy_snake,
                     .lifetime = 175,
                     .stride = {0.5, 0},
                     .sound = sd_snake,
                     .shadow = Box{6, 74, 74, 100}};
constexpr Kind squirrel{.picture = s_bedroom_toy_squirrel, .lifetime = 185, .shadow = Box{15, 93, 77, 103}};

constexpr double fading_rate = 0.05;

// Scaled by the step, so the gain follows elapsed time and not the number of calls: 100 steps of 1
// come to 0.06.
void amuse_child(Game& game) { change_need(game, need_fun, 0.0006 * game.step()); }

Scale facing_either_way(Game& game, Scale scale) { return game.random.coin() ? scale : scale.mirrored(); }

}  // namespace

// The Kind is held by reference and must outlive the toy, as the constants above do.
o_bedroom_toy::o_bedroom_toy(Game& owner, Point at, const Kind& kind)
    : Object(owner, at, kind.picture), kind_(kind), life_(kind.lifetime) {
  // Hidden from the ordinary drawing, since draw_play_toys calls draw itself; left visible, it
  // could be drawn twice.
  visible = false;
  scale = kind.turns_round ? facing_either_way(game, kind.size) : kind.size;
  if (kind.sound) game.audio.set_gain(kind.sound, kind.gain);
}

void o_bedroom_toy::update() {
  animation_speed = 1.0 / 3;
  amuse_child(game);
  if (kind_.sound) keep_playing(game, kind_.sound);

  const bool fading = life_.due(game);
  // The pictures face left, so an unmirrored toy goes forwards by a negative x. A mirrored one has
  // a negative scale.x and goes right.
  const double forwards = scale.x > 0 ? -1 : 1;
  if (!fading || !kind_.stops_to_fade) pos += Point{kind_.stride.x * forwards, kind_.stride.y} * (sf * game.step());
  // The order matters: alpha is touched only once the lifetime is over, and the toy goes when
  // alpha reaches 0.
  if (fading && approach(alpha, 0, fading_rate)) destroy();
}

void o_bedroom_toy::destroyed() {
  if (kind_.sound) sc_stop_sound(game, kind_.sound);
}

void o_bedroom_toy::draw(Canvas& canvas) {
  if (kind_.shadow) draw_floor_shadow(canvas, placed(*kind_.shadow, pos, scale * sf, 0), 0.2 * alpha);
  draw_self(canvas);
}

o_bedroom_turtle::o_bedroom_turtle(Game& owner, Point at) : o_bedroom_toy(owner, at, turtle) {}
o_bedroom_train::o_bedroom_train(Game& owner, Point at) : o_bedroom_toy(owner, at, train) {}
o_bedroom_toy_spider::o_bedroom_toy_spider(Game& owner, Point at) : o_bedroom_toy(owner, at, spider) {}
o_bedroom_toy_monkey::o_bedroom_toy_monkey(Game& owner, Point at) : o_bedroom_toy(owner, at, monkey) {}
o_bedroom_toy_snake::o_bedroom_toy_snake(Game& owner, Point at) : o_bedroom_toy(owner, at, snake) {}
o_bedroom_toy_frog::o_bedroom_toy_frog(Game& owner, Point at) : o_bedroom_toy(owner, at, frog) {}
o_bedroom_toy_squirrel::o_bedroom_toy_squirrel(Game& owner, Point at) : o_bedroom_toy(owner, at, squirrel) {}

void o_bedroom_toy_frog::update() {
  // Each animation runs to its last frame before the other replaces it, so neither is cut short.
  if (at_last_frame()) play(picture == s_bedroom_frog_jump ? s_bedroom_frog_lick : s_bedroom_frog_jump);
  o_bedroom_toy::update();
}

void o_bedroom_toy_squirrel::update() {
  constexpr double take_off_frame = 3;
  const bool in_the_air = frame >= take_off_frame;
  if (in_the_air && !played_sound_) sc_play_sound(game, sd_gui_woosh);
  // Remembers the last frame's answer, so the sound comes once on reaching frame 3. It is cleared
  // when the animation wraps to an earlier frame, ready for the next jump.
  played_sound_ = in_the_air;
  o_bedroom_toy::update();
}

o_bedroom_static_toys::o_bedroom_static_toys(Game& owner, Point at) : Object(owner, at, s_bedroom_toy_sheep) {
  visible = false;
  scale = facing_either_way(game, 0.6);
}

void o_bedroom_static_toys::update() {
  amuse_child(game);
  rocking_.update(game);
  angle = rocking_.value;
  const auto* her = game.first<o_pemma>();
  // Without her, or once her picture is no longer the clap, the sheep fades. Alpha is not raised
  // again if she resumes clapping midway.
  if ((!her || her->picture != s_pemma_clap) && approach(alpha, 0, fading_rate)) destroy();
}

}  // namespace pemma
