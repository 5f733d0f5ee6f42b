/*
 * Answers questions and passes on requests about the child and the cat, either of whom may be
 * absent. The functions look the figure up anew on each call and do nothing, or give a neutral
 * answer, when there is none, so callers need no check of their own. Those in the unnamed
 * namespace are handed out together as a table by child_hooks, and the others are called by name.
 */
#include "characters/characters.h"

#include <cmath>

#include "assets/characters/pemma.h"
#include "characters/cat/cat.h"
#include "characters/pemma/pemma.h"
#include "core/save.h"

namespace pemma {
namespace {

bool hand_overlaps(const Object& hand, const Object& figure, const Box& area) {
  // The box reaches up from the hand's position, which is its lower edge. A distance of 0 also
  // covers boxes that merely touch, and a figure that is wholly faded out is never touched.
  const Box hand_box = placed({-30, -177, 35, 0}, hand.pos, sf * hand.scale.x, 0);
  return figure.alpha > 0 && distance(hand_box, area) == 0;
}

bool child_here(const Game& game) { return game.exists<o_pemma>(); }

bool child_sleeps(const Game& game) {
  const auto* child = game.first<o_pemma>();
  return child && child->asleep();
}

void tire_child(Game& game) {
  auto* child = game.first<o_pemma>();
  if (!child) return;
  // Her walk ends even if she is asleep, but the sleepy picture is kept from replacing the
  // sleeping one.
  child->stop_path();
  if (!child->asleep()) child->enter(s_pemma_stand_sleepy);
}

void cheer_child(Game& game) {
  auto* child = game.first<o_pemma>();
  if (!child || !game.record._can_play || child->state != pemma_state_idle) return;
  if (child->sleepy() || !child->fully_visible()) return;
  child->start(game.random.pick({pemma_state_clap, pemma_state_giggle, pemma_state_jump, pemma_state_clap_alt}));
}

// Asks less than cheer_child: she need not be fully visible, nor _can_play be set.
void delight(Game& game) {
  auto* child = game.first<o_pemma>();
  if (child && child->state == pemma_state_idle && !child->sleepy()) child->start(pemma_state_happy);
}

void refill(Game& game) {
  if (auto* child = game.first<o_pemma>()) child->sc_reset_pemma_refill_props();
}

void save_child_and_cat(Game& game) {
  // Read back when a room places the cat, to let her go on sleeping. For an absent figure nothing
  // is written, so the values saved earlier stay.
  if (const auto* cat = game.first<o_cat>()) sc_save_variable_ini(game, "stats_cat", "state", cat->state);
  if (const auto* child = game.first<o_pemma>()) {
    sc_save_variable_ini(game, "stats_pemma", "alpha", child->alpha);
    sc_save_variable_ini(game, "stats_pemma", "disabled", child->disabled);
    sc_save_variable_ini(game, "stats_pemma", "must_sleep", child->must_sleep);
    sc_save_variable_ini(game, "stats_pemma", "must_spawn", child->asleep());
  }
}

// Empty when there is no cat, which a depth of 0 could not tell apart from a real one.
std::optional<double> depth_of_cat(const Game& game) {
  if (const auto* cat = game.first<o_cat>()) return cat->depth;
  return std::nullopt;
}

}  // namespace

ChildHooks child_hooks() {
  return {.exists = child_here,
          .asleep = child_sleeps,
          .make_sleepy = tire_child,
          .cheer = cheer_child,
          .delight = delight,
          .refill = refill,
          .save = save_child_and_cat,
          .cat_depth = depth_of_cat};
}

bool sc_is_touching_pemma(const Game& game) {
  const auto* child = game.first<o_pemma>();
  return child && !child->asleep() && child->touch_box().contains(game.input.pointer);
}

bool sc_is_hand_touching_pemma(const Object& hand) {
  const auto* child = hand.game.first<o_pemma>();
  if (!child) return false;
  Box area = child->touch_box();
  // Lowers the top edge, so a hand that just grazes the top of her box does not count as touching.
  area.top += 20 * sf;
  return hand_overlaps(hand, *child, area);
}

bool sc_is_hand_touching_cat(const Object& hand) {
  const auto* cat = hand.game.first<o_cat>();
  // A mirrored cat has a negative width, which would turn the box inside out.
  return cat && hand_overlaps(hand, *cat, Box::around(cat->pos, std::abs(cat->width()) / 2, cat->height() / 2));
}

void make_child_sad(Game& game) {
  if (auto* child = game.first<o_pemma>()) child->start(pemma_state_sad);
}

void frighten_child(Game& game) {
  auto* child = game.first<o_pemma>();
  if (child && child->state == pemma_state_idle && child->fully_visible()) child->start(pemma_state_afraid);
}

void stop_child_walking(Game& game) {
  if (auto* child = game.first<o_pemma>()) child->stop_path();
}

void wake_child_after_potion(Game& game) {
  auto* child = game.first<o_pemma>();
  // The child is tested first, so without her the flag stays set for a later call. The exchange
  // clears it, so one potion refills her once.
  if (child && std::exchange(game.record.used_external_energy_potion, false)) child->sc_reset_pemma_refill_props();
}

}  // namespace pemma
