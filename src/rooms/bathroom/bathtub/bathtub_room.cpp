/*
 * Sets up the foam bath as a Place. The child is created first, because the tools, the clips and
 * the toys are all given a reference to her. The backdrop and the foreground are separate lists of
 * pictures, so that the foam and the crane can lie in front of what the backdrop shows. Leaving
 * and quitting share one refund, which reads the child's step to tell whether a shampoo is owed.
 */
#include "rooms/bathroom/bathtub/bathtub_room.h"

#include "assets/rooms/bathroom/bathtub.h"
#include "assets/rooms/bathroom/tools.h"
#include "economy/stock.h"
#include "render/scenery.h"
#include "rooms/bathroom/bathtub/bath_tools.h"
#include "rooms/bathroom/bathtub/bath_toys.h"
#include "rooms/bathroom/bathtub/bathtub_pemma.h"
#include "rooms/bathroom/bathtub/hair_clip.h"
#include "rooms/bathroom/tools/overlay.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

void sc_initialise_bathtub(Game& game) {
  // The back button lies low, clear of the octopus.
  if (game.record._tutorial_bath_completed) game.create<o_gui_exit>(game.at_factor(516, 1392));
  auto& child = game.create<o_bathtub_pemma>(game.at_factor(1123, 1269));
  create_bath_tools(child);
  game.create<o_bathtub_hair_clip>(child.pos + Point{-197, -478} * sf, child);
  game.create<o_bathtub_hair_clip>(child.pos + Point{209, -478} * sf, child);
  sc_bathtub_spawn_toys(child);
}

void refund_shampoo(Game& game) {
  const auto* child = game.first<o_bathtub_pemma>();
  // Both bounds are strict. At the sponge, shower or towel step one shampoo goes back into stock;
  // at the shampoo step or before it, and once she is clean, none does.
  if (child && child->step() > bath_step_shampoo && child->step() < bath_step_clean) give_item(game, Item::shampoo);
}

void draw_far_side(Game& game, Canvas& canvas) {
  for (const Picture piece : {b_bathtub, s_bathtub_towel1, s_bathtub_water_l, s_bathtub_water_r})
    draw_backdrop(game, canvas, piece);
}

void draw_near_rim(Game& game, Canvas& canvas) {
  for (const Picture piece : {s_bathtub_foam_r, s_bathtub_foam_l, s_bathtub_crane1, s_bathtub_crane2})
    draw_backdrop(game, canvas, piece);
}

}  // namespace

Place bathtub_place() {
  return {.folders = {folder_rooms_bathroom_bathtub, folder_rooms_bathroom_tools},
          .back_to = Room::bathroom,
          .voices = {sd_bathtub_mmm, sd_bathtub_singing, sd_bathtub_giggle},
          .lasting_sounds = {sd_hand_shower},
          .set_up = sc_initialise_bathtub,
          .leave = refund_shampoo,
          .quit = refund_shampoo,
          .backdrop = draw_far_side,
          .foreground = draw_near_rim,
          .overlays = draw_washing_overlays};
}

}  // namespace pemma
