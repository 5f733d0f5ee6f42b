#include "assets/rooms/kitchen/sink.h"

#include "core/save.h"
#include "rooms/kitchen/rooms.h"
#include "rooms/kitchen/sink/plates.h"
#include "rooms/kitchen/sink/tap.h"
#include "rooms/kitchen/sink/tools.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

/// Waits for the curtain, and then says why there is nothing to wash.
class o_empty_pile_notice : public Object {
 public:
  using Object::Object;

  void update() override {
    if (!game.curtain_idle()) return;
    tell_player(game, "Plates will appear only after#you feed something to#Pemma!");
    mark_done(game, record._tutorial_sink_popup);
    destroy();
  }
};

void sc_initialise_sink(Game& game) {
  const Record& record = game.record;
  sc_flurry(game, "Entered 'Sink' room");
  if (record.dish_number == 0 && !record._tutorial_sink_popup) game.create<o_empty_pile_notice>();

  game.create<o_sink_crane>();
  game.create<o_sink_sponge_GUI>();
  game.create<o_sink_soap_GUI>();
  // In 4:3 the drying rack reaches into the lower left corner.
  if (record._tutorial_request_park) game.create<o_gui_exit>(game.narrow() ? high_back_button_spot : back_button_spot);
  game.create<o_sink_plate_mask>();
}

/// The plate in the basin returns to the pile with all its dirt. Soap and sponge are used up only by a clean plate.
void settle_sink(Game& game) {
  if (game.exists<o_sink_plate_object>()) ++game.record.dish_number;
  const auto* pile = game.first<o_sink_plate_mask>();
  if (!pile || pile->washed_a_dish) return;
  for (SinkTool& tool : game.each<SinkTool>()) tool.give_back();
}

void draw_water(Game& game, Canvas& canvas) {
  if (auto* tap = game.first<o_sink_crane>()) tap->draw_basin(canvas, game.first<o_sink_sponge_GUI>()->pos);
}

void draw_overlays(Game& game, Canvas& canvas) {
  if (const auto* pile = game.first<o_sink_plate_mask>()) pile->draw_dragged(canvas);
  for (const SinkTool& tool : game.each<SinkTool>()) tool.draw_held(canvas);
}

}  // namespace

Place sink_place() {
  return {.folders = {folder_rooms_kitchen_sink},
          .back_to = Room::kitchen,
          .set_up = sc_initialise_sink,
          .leave = settle_sink,
          .quit = settle_sink,
          .backdrop = whole_picture<b_kitchen_sink>,
          .over_backdrop = draw_water,
          .overlays = draw_overlays};
}

}  // namespace pemma
