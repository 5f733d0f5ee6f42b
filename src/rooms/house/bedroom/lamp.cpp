/*
 * Switches the bedroom's light with a tap and paints the darkness. tapped() flips the inherited
 * dark flag; draw_darkness() reads it, fills the room with black and then draws the lamp once more
 * on top, since the fill would otherwise hide the one thing that turns the light back on.
 */
#include "assets/rooms/house/bedroom.h"
#include "characters/surroundings.h"
#include "flow/sound.h"
#include "props/tap_prop.h"
#include "rooms/house/bedroom/furniture.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

/// The toadstool lamp, which switches the room's light. Every visit starts lit.
class o_bedroom_lamp : public TapProp, public RoomLight {
 public:
  explicit o_bedroom_lamp(Game& owner)
      : TapProp(owner, owner.at_factor(2217, 790), s_bedroom_lamp, owner.record._tutorial_lamp,
                {.gives_way_to = TapGate::edge_buttons | TapGate::child, .highlight = 0.3}) {}

  void update() override {
    animation_speed = 0.1;
    TapProp::update();
  }

 private:
  bool takes_taps() const override { return !sc_is_touching_candies(game); }

  void tapped() override {
    // The refusal comes before the flip, so the light stays as it is.
    if (refuse_during_tutorial(game)) return;
    dark = !dark;
    // The lamp dims as well, and draw_darkness() shows it over the black in this state.
    alpha = dark ? 0.7 : 1;
    mark_used();
    sc_play_sound(game, sd_lamp_switch);
    sc_flurry(game, dark ? "Clicked on Bedroom Lamp - OFF" : "Clicked on Bedroom Lamp - ON");
  }
};

}  // namespace

void create_lamp(Game& game) { game.create<o_bedroom_lamp>(); }

void draw_darkness(Game& game, Canvas& canvas) {
  const auto* lamp = game.first<o_bedroom_lamp>();
  if (!lamp || !lamp->dark) return;
  canvas.fill(game.room_box(), {colour::black});
  lamp->draw_self(canvas);
  if (lamp->pressed()) lamp->draw_highlight(canvas, 0.1);
}

}  // namespace pemma
