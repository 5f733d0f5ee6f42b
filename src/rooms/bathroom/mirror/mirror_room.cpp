/*
 * Sets up the washstand as a Place: the child first, then the tools and specks that refer to her.
 * Leaving and quitting share a refund that depends on how far her teeth have come.
 */
#include "rooms/bathroom/mirror/mirror_room.h"

#include "assets/rooms/bathroom/mirror.h"
#include "assets/rooms/bathroom/tools.h"
#include "economy/stock.h"
#include "render/scenery.h"
#include "rooms/bathroom/mirror/brushing.h"
#include "rooms/bathroom/mirror/mirror_pemma.h"
#include "rooms/bathroom/mirror/teeth.h"
#include "rooms/bathroom/mirror/washing.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

void sc_initialise_mirror(Game& game) {
  auto& child = game.create<o_mirror_pemma>(game.at_factor(1370, 1202));
  game.create<o_gui_exit>(game.at_design(367, 285));
  create_washing_tools(child);
  // The specks must be laid before the brushing tools are made, because the toothbrush takes its
  // total of dirt in its constructor.
  lay_out_teeth_dirt(child);
  create_brushing_tools(child);
}

void refund_toothpaste(Game& game) {
  const auto* child = game.first<o_mirror_pemma>();
  // Paste on the brush means a toothpaste was taken but the brushing is unfinished. While
  // unbrushed none has been used, and from brushed on it has served its purpose, so neither is
  // refunded.
  if (child && child->teeth == o_mirror_pemma::Teeth::paste_on_brush) give_item(game, Item::toothpaste);
}

void draw_washstand(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_mirror_back);
  draw_backdrop(game, canvas, b_mirror_front);
}

}  // namespace

Place mirror_place() {
  return {.folders = {folder_rooms_bathroom_mirror, folder_rooms_bathroom_tools},
          .back_to = Room::bathroom,
          .lasting_sounds = {sd_mirror_spit, sd_hand_shower},
          .set_up = sc_initialise_mirror,
          .leave = refund_toothpaste,
          .quit = refund_toothpaste,
          .backdrop = draw_washstand,
          .overlays = draw_washing_overlays};
}

}  // namespace pemma
