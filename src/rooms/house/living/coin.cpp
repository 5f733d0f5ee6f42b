/*
 * Shows a coin with a bobbing caption near the bottom centre of the room, and opens the park's
 * preview dialog when it is pressed and released. Two pulses advance on each update and are read
 * by the drawing, one as the coin's width and the other as the caption's height above it.
 */
#include "assets/fonts.h"
#include "assets/rooms/house/living.h"
#include "core/controls/press.h"
#include "core/controls/timers.h"
#include "core/object.h"
#include "core/text.h"
#include "rooms/house/layers.h"
#include "rooms/house/living/furniture.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// The spinning coin that offers a trip to the park.
class o_living_coin : public Object {
 public:
  explicit o_living_coin(Game& owner)
      : Object(owner, {owner.room_size.x / 2 + 90 * sf, owner.room_size.y - 75 * sf}, s_living_coin) {
    scale = sf;
    depth = house_layer::park_coin;
  }

  void update() override {
    spin_.update(game);
    caption_lift_.update(game);
    // The trip is offered on release, so a press that slides off the coin can still be taken back.
    if (!press_.released_inside()) return;
    sc_flurry(game, "Clicked on Park Coin GUI from Living Room");
    sc_create_gui_dialog_external(game, dlg_place_preview, {.text = "Park"});
  }

  void draw(Canvas& canvas) override {
    // Only the width follows the pulse: 0.5 draws the coin at half width, 0 edge-on, and -0.5 at
    // half width but mirrored, which reads as its other side.
    const Scale turned{spin_.value * sf, sf};
    canvas.draw(picture, pos, {.scale = turned});
    // A second, additive copy brightens the coin while it is held down.
    if (press_.down()) canvas.draw(picture, pos, {.scale = turned, .alpha = 0.3, .blend = Blend::add});
    const Point at = pos - Point{0, height() / 2 + caption_lift_.value};
    const TextStyle style{.font = f_main, .scale = 0.9 * sf, .colour = butter};
    draw_text_rim(canvas, "Earn Coins!", at, style, deep_plum, 3 * sf);
    sc_draw_text_with_shadow_color(canvas, "Earn Coins!", at, style);
  }

 private:
  Press press_{*this, {.gate = TapGate::room | TapGate::old_dialog, .reach = 2 * factor, .slide_off_cancels = true}};
  Pulse spin_{.low = -1, .high = 1, .rate = 0.035, .value = 1, .rising = false};
  Pulse caption_lift_{.low = 30 * sf, .high = 56 * sf, .rate = 0.5};
};

}  // namespace

void create_park_coin(Game& game) { game.create<o_living_coin>(); }

}  // namespace pemma
