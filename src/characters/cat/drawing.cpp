/*
 * Decides how the cat appears: her depth among the furniture, the order of her layers, her
 * padlock, her wish bubble and her shadow. The shadow is an object of its own that holds no link
 * to her; it looks her up each frame and copies her depth, scale and alpha. A greater depth lies
 * further back.
 */
#include <cmath>

#include "assets/characters/cat.h"
#include "assets/characters/things.h"
#include "characters/cat/cat.h"
#include "characters/cat/shadow.h"
#include "characters/cat/things.h"
#include "characters/pemma/pemma.h"
#include "characters/prop.h"
#include "characters/surroundings.h"
#include "economy/stock.h"

namespace pemma {
namespace {

Box centred_box(const Instance& thing) {
  // A mirrored thing has a negative width, hence the absolute value.
  return Box::around(thing.pos, std::abs(thing.width()) / 2, thing.height() / 2);
}

/// From her origin to the floor beneath her, in design units.
Point shadow_offset(Picture pose) {
  if (pose == s_cat_eat || pose == s_cat_eat_kitchen) return {-16, 62};
  if (pose == s_cat_walk) return {0, 50};
  if (pose == s_cat_sleeping) return {0, 44};
  return {pose == s_cat_tap ? -10.0 : -11.0, 52};
}

}  // namespace

void o_cat::take_room_depth() {
  // Later rules override earlier ones: the room's default, then the mirror, the bowl and last the
  // table.
  depth = -13;
  if (const auto* mirror = game.first<BathroomMirror>()) depth = mirror->body.depth - 4;
  if (const auto* bowl = game.first<PetBowl>()) {
    const double bowl_line = game.room() == Room::living ? 1286 * factor : bowl->body.pos.y;
    // Standing higher on the screen than the bowl's line means further away, so she goes behind
    // it; otherwise in front.
    depth = bowl->body.depth + (pos.y <= bowl_line ? 2 : -2);
  }
  const auto* table = game.first<LivingTable>();
  // Distance 0 means that the boxes touch or overlap; she is then drawn in front of the table.
  if (table && distance(centred_box(*this), centred_box(table->body)) == 0) depth = table->body.depth - 2;
}

std::optional<Padlock> o_cat::padlock_for(Item item) const {
  if (item != Item::cat) return std::nullopt;
  return Padlock{pos + Point{0, 50 * sf * scale.y}, 0.7 * scale.y};
}

void o_cat::draw(Canvas& canvas) {
  draw_among_props(*this, character_cat, canvas, [&] { sc_draw_cat(canvas); });
}

// Painted from back to front: hearts, the resting ball's shadow, the cat, her padlock, then the
// ball.
void o_cat::sc_draw_cat(Canvas& canvas) const {
  const auto* ball = game.first<o_cat_ball>();
  if (state != cat_state_angry) heart_particles_.draw(canvas);
  if (ball) ball->draw_resting_shadow(canvas);

  canvas.draw(is_unlocked(game, Item::cat) ? picture : s_cat_locked, pos, look());
  draw_padlock_of(*this, Item::cat, canvas);

  if (ball) ball->draw_resting(canvas);
  if (ball && state == cat_state_ball_play) ball->draw_in_play(canvas, *this);
}

void o_cat::draw_gui(Canvas& canvas) {
  // The wish shows at the start of its timer's round.
  constexpr double frames_shown = 140;
  // request_item_steps counts down from its default, so the bubble shows while fewer than 140
  // steps of the round are gone: at 50 it is there, at 140 no longer.
  if (wish.current == request_none || wish.request_item_steps <= Wish{}.request_item_steps - frames_shown) return;
  if (state != cat_state_idle || force_eat || alpha < 1 || bubbles_are_hidden(game)) return;
  // The child's bubble goes first. idle() stops the wish timers meanwhile, so the cat's wish loses
  // no time.
  if (const auto* child = game.first<o_pemma>(); child && child->shows_bubble()) return;
  draw_wish_bubble(game, canvas, *this, {70, -40}, icon_of(wish.current));
}

o_cat_shadow::o_cat_shadow(Game& owner) : Object(owner, {}, s_cat_shadow) {}

void o_cat_shadow::late_update() {
  // Half a step behind her, so nothing at whole depths slips in between.
  if (const auto* cat = game.first<o_cat>()) depth = cat->depth + 0.5;
}

void o_cat_shadow::draw(Canvas& canvas) {
  const auto* cat = game.first<o_cat>();
  if (!cat || cat->state == cat_state_ball_play) return;
  // An angry cat hops, but her shadow stays on the floor where she sat.
  const Point from = cat->state == cat_state_angry ? cat->angry_start : cat->pos;
  canvas.draw(picture, from + shadow_offset(cat->picture) * sf * cat->scale,
              {.scale = cat->scale, .alpha = cat->alpha});
}

}  // namespace pemma
