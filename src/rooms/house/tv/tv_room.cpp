/*
 * Builds the television room and enters it in the table of places. The remote's buttons share one
 * base, which turns a tap into act(); each act() looks up the o_living_tv at that moment and
 * changes its channel or, for the off button, leaves for the living room. The buttons are drawn in
 * the gui pass, because draw_remote paints the remote beneath them as the room's foreground.
 */
#include "rooms/house/tv/tv_room.h"

#include "assets/music.h"
#include "assets/rooms/house/tv.h"
#include "core/controls/press.h"
#include "flow/transition.h"
#include "render/scenery.h"
#include "rooms/house/tv/living_tv.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

/// A button of the remote control. It lies on the remote, which is drawn over the whole room.
class o_tv_buttons_parent : public Object {
 public:
  o_tv_buttons_parent(Game& owner, Point spot, Picture shown) : Object(owner, owner.at_factor(spot), shown) {
    // The same scale as draw_remote gives the remote, so that the buttons fit it.
    scale = sf;
  }

  void update() override {
    if (press_.released_inside()) act();
  }
  void draw(Canvas& /*canvas*/) override {}
  void draw_gui(Canvas& canvas) override {
    draw_self(canvas);
    if (press_.down()) draw_highlight(canvas, 0.5);
  }

 protected:
  virtual void act() = 0;

  // The set is looked up at each tap, since sc_initialise_tv makes it after the buttons. Without a
  // set the tap does nothing.
  void change_channel(int step) {
    if (auto* screen = game.first<o_living_tv>()) screen->sc_tv_set_channel(step);
  }

 private:
  Press press_{*this, {.gate = TapGate::curtain | TapGate::dialog | TapGate::level_up | TapGate::old_room_button}};
};

/// Switches off, which leads back to the living room.
class o_tv_remote_off : public o_tv_buttons_parent {
 public:
  explicit o_tv_remote_off(Game& owner) : o_tv_buttons_parent(owner, {1346, 1186}, s_tv_remote_off) {}

 private:
  void act() override {
    if (auto* screen = game.first<o_living_tv>()) screen->forget_reading();
    sc_goto_room(game, Room::living);
  }
};

/// One channel down.
class o_tv_remote_previous : public o_tv_buttons_parent {
 public:
  explicit o_tv_remote_previous(Game& owner) : o_tv_buttons_parent(owner, {1222, 1440}, s_tv_remote_previous) {}

 private:
  void act() override { change_channel(-1); }
};

/// One channel up.
class o_tv_remote_next : public o_tv_buttons_parent {
 public:
  explicit o_tv_remote_next(Game& owner) : o_tv_buttons_parent(owner, {1506, 1440}, s_tv_remote_next) {}

 private:
  void act() override { change_channel(1); }
};

void sc_initialise_tv(Game& game) {
  game.create<o_tv_remote_off>();
  game.create<o_tv_remote_previous>();
  game.create<o_tv_remote_next>();
  game.create<o_living_tv>();
  // In 4:3 the set fills the width, so the button stands on the sideboard below its corner.
  game.create<o_gui_exit>(game.narrow() ? Point{104 * sf, 1005 * sf} : back_button_spot);
}

void soften_music(Game& game) {
  // A track that is not playing keeps its gain.
  for (const Sound track : {mu_room2, mu_room3})
    if (game.audio.is_playing(track)) game.audio.set_gain(track, 0.7, 1);
}

void draw_set(Game& game, Canvas& canvas) {
  draw_backdrop(game, canvas, b_tv);
  // Laid over the backdrop, so it must come second. The area comes from a static function and
  // needs no set to exist yet.
  canvas.draw_stretched(b_tv_shop, o_living_tv::area(game));
}

void draw_remote(Game& game, Canvas& canvas) { canvas.draw(s_tv_remote, game.at_factor(1365, 1320), {.scale = sf}); }

}  // namespace

void add_tv_room(Places& places) {
  // letter_sounds() is called twice, so both calls must refer to the same container for the two
  // iterators to form a range.
  places[Room::tv] = {.folders = {folder_rooms_house_tv},
                      .back_to = Room::living,
                      .lasting_sounds = {letter_sounds().begin(), letter_sounds().end()},
                      .set_up = sc_initialise_tv,
                      .leave = soften_music,
                      .backdrop = draw_set,
                      .foreground = draw_remote,
                      .tinted = false};
}

}  // namespace pemma
