/*
 * Turns a tap on the bowl into a meal for the cat, and draws the bowl according to the stock of
 * cat food. The update first filters the tap through the press, the presence of a cat and the
 * tutorial, then either offers food or lets `call_cat` decide whether she is free to come. Drawing
 * reads ownership afresh each frame, so a purchase shows at once.
 */
#include "props/cat_bowl.h"

#include "characters/cat/cat.h"
#include "core/badges.h"
#include "economy/stock.h"
#include "flow/sound.h"
#include "progression/padlock.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/activity_bar.h"

namespace pemma {

CatBowl::CatBowl(Game& owner, Point at, const BowlStyle& style)
    : Object(owner, at, style.bowl),
      PetBowl(this),
      style_(style),
      press_(*this, {.gate = TapGate::room | TapGate::reward_prop, .reach = 0}) {}

void CatBowl::update() {
  if (!press_.down()) glow_.update();
  // Takes what is left of a meal away, from 1 to 0 in 20 steps of 0.05. The size is reset only at
  // the end, so that the food does not jump while it can still be seen.
  if (approach(food_alpha, 0, 0.05)) food_scale = 1;

  const auto* cat = game.first<o_cat>();
  const bool on_cat = style_.gives_way_to_cat && cat && cat->is_near(game.input.pointer);
  // The press is asked first, so it is followed even in frames without a cat. The tutorial comes
  // last because its refusal shows a message, which only a finished tap should cause.
  if (!press_.released_inside(!on_cat) || !cat || refuse_during_tutorial(game)) return;
  // While food is still fading a tap does nothing, neither an offer nor a call.
  if (food_alpha <= 0 && !offer_unless_owned(game, Item::cat_food)) call_cat();
}

void CatBowl::call_cat() {
  // The caller has made sure that there is a cat; without one this would dereference null.
  o_cat& cat = *game.first<o_cat>();
  const bool busy = cat.resting() || cat.goto_bed || cat.force_eat || cat.eating() || cat.state == cat_state_ball_play;
  // A cat in the room need not be owned yet, and one that is not owned is not sent.
  if (!owns(game, Item::cat) || busy) return;
  glow_.mark_used();
  cat.send_to_bowl();
  sc_flurry(game, style_.event);
  sc_play_sound(game, style_.sound);
}

std::optional<Padlock> CatBowl::padlock_for(Item item) const {
  return padlock_if(item == Item::cat_food, {pos, style_.padlock_size});
}

void CatBowl::draw(Canvas& canvas) {
  constexpr double highlight = 0.5;
  const bool stocked = owns(game, Item::cat_food);
  canvas.draw(is_unlocked(game, Item::cat_food) ? picture : style_.locked, pos, look());
  glow_.draw(canvas, press_.down(), highlight);
  draw_food(canvas, stocked ? 1 : food_alpha, Blend::normal);
  // A second, additive pass brightens the food with the bowl, since the highlight above was drawn
  // before the food and lies under it.
  if (stocked && press_.down()) draw_food(canvas, highlight, Blend::add);

  if (record._initial_bowl) {
    draw_stock_badge(canvas, pos + style_.badge_offset * scale * factor, owned(game, Item::cat_food), scale.x);
    sc_draw_unlock_effect(game, canvas, *this);
  } else {
    draw_padlock(canvas, pos, style_.padlock_size);
  }
}

void CatBowl::draw_food(Canvas& canvas, double opacity, Blend blend) const {
  canvas.draw(style_.food, pos + style_.food_offset * scale * factor,
              {.scale = scale * food_scale, .alpha = opacity, .blend = blend});
}

void draw_pet_food_bar(const Game& game, Canvas& canvas, Point anchor) {
  const auto* cat = game.first<o_cat>();
  const double fed = game.record._cat_hunger_meter;
  // A full meter hides the bar even if she is still eating.
  if (!cat || !cat->eating() || fed >= o_cat::full_meter) return;
  sc_draw_activity_progress(
      game, canvas, {.label = "Pet Food", .current = fed, .max = o_cat::full_meter, .alpha = cat->alpha}, anchor);
}

}  // namespace pemma
