#include "rooms/shop/places.h"

#include "assets/economy/shop_room.h"
#include "assets/fonts.h"
#include "characters/hands.h"
#include "core/object.h"
#include "core/save.h"
#include "core/tutorials.h"
#include "services/analytics.h"
#include "ui/shop/shop.h"
#include "ui/shop/shop_panel.h"

namespace pemma {
namespace {

/// The cash register on the shop's counter.
class o_shop_machine : public Object {
 public:
  explicit o_shop_machine(Game& owner) : Object(owner, owner.at_design(1640, 640), s_shop_machine) {
    sc_flurry(game, "Entered 'Shop' room");
  }

  void draw(Canvas& canvas) override {
    draw_self(canvas);
    canvas.text("0", pos + Point{101, -134} * factor, {.font = f_register, .scale = sf, .colour = {64, 224, 96}});
  }
};

void sc_initialise_shop(Game& game) {
  Record& record = game.record;
  game.create<o_shop_machine>();
  record.mini_game = game_none;
  sc_create_gui_dialog_shop(game);
  if (!record._tutorial_initial_dress || record._tutorial_initial_shop) return;
  sc_create_tutorial(game, tut_shop1, 0);
  mark_done(game, record._tutorial_initial_shop);
  // The finger reaches up onto the dress's Unlock button, where the stall stands once it has grown: smaller in 4:3,
  // where the whole bob must still lie on the button.
  if (const auto* stall = game.first<o_gui_shop_external>())
    sc_set_gui_hand(game, stall->at_full_size({-38, 145}), 0.9, pointing_up);
}

void draw_backdrop(Game& game, Canvas& canvas) {
  canvas.draw(b_shop, game.at_design(0, 0));
  canvas.draw(b_shop_bar, game.at_factor(0, 650));
}

}  // namespace

void add_shop_places(Places& places) {
  places[Room::shop] = {.folders = {folder_economy_shop_room}, .set_up = sc_initialise_shop, .backdrop = draw_backdrop};
}

}  // namespace pemma
