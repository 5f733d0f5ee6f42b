/*
 * Sets up the wardrobe room: the doll, her hangers, the camera button and the first steps of the
 * tutorial, which flags in the record keep track of. The view and the window are drawn on either
 * side of the backdrop.
 */
#include "rooms/house/wardrobe/wardrobe_room.h"

#include "assets/render/scenery.h"
#include "assets/rooms/house/wardrobe.h"
#include "assets/services.h"
#include "characters/hands.h"
#include "core/save.h"
#include "render/scenery.h"
#include "rooms/house/wardrobe/hangers.h"
#include "rooms/house/wardrobe/pemma_wardrobe.h"
#include "rooms/house/wardrobe/screenshot.h"
#include "tutorial/narrator.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

/// The window lies outside the 4:3 layout.
constexpr Point window_spot{1790, 400};

// The first visit brings the narrator. Later visits bring the pointing hand, until the first dress
// has been put on.
void point_at_first_dress(Game& game) {
  Record& record = game.record;
  if (!record._tutorial_request_dress) {
    sc_create_tutorial(game, tut_wardrobe);
    mark_done(game, record._tutorial_request_dress);
  } else if (!record._tutorial_initial_dress) {
    sc_set_gui_hand(game, game.at_design(1095, 652), 0.6, pointing_down);
  }
}

void sc_initialise_wardrobe(Game& game) {
  // The doll is made first, because the hangers keep a reference to her.
  create_hangers(game, game.create<o_pemma_wardrobe>(game.at_factor(283, 1434) + Point{241 * sf, 0}));
  point_at_first_dress(game);
  // Until then the only way out is the map, which leads on to the shop.
  if (game.record._tutorial_initial_shop) game.create<o_gui_exit>(game.at_design(312, 200));
  game.create<o_wardrobe_screenshot>(game.at_factor(2081, 1287));
}

void draw_view(Game& game, Canvas& canvas) {
  // Skipped together with the window frame, which lies outside this layout.
  if (game.narrow()) return;
  sc_draw_land(game, canvas, s_land_wardrobe, game.at_design(window_spot));
  draw_weather(game, canvas);
}

void draw_window(Game& game, Canvas& canvas) {
  if (!game.narrow()) canvas.draw(s_wardrobe_window, game.at_design(window_spot));
}

}  // namespace

void add_wardrobe_room(Places& places) {
  // The picture view leaves objects inactive, so both ways out of the room close it.
  places[Room::wardrobe] = {.folders = {folder_rooms_house_wardrobe, folder_services},
                            .back_to = Room::bedroom,
                            .set_up = sc_initialise_wardrobe,
                            .leave = close_picture_view,
                            .quit = close_picture_view,
                            .behind_backdrop = draw_view,
                            .backdrop = whole_picture<b_wardrobe>,
                            .over_backdrop = draw_window};
}

}  // namespace pemma
