/*
 * Lets the player photograph the doll's room and look at the picture. The camera button makes an
 * o_screenshot, which paints the world into its own surface, sets the rest of the room inactive
 * and adds a back button and a share button. Closing destroys these and wakes the room again. The
 * view blocks TapGate::screenshot while it exists, by which the camera button hides itself.
 */
#include "rooms/house/wardrobe/screenshot.h"

#include "assets/rooms/house/wardrobe.h"
#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "core/badges.h"
#include "core/controls/timers.h"
#include "core/veil.h"
#include "flow/sound.h"
#include "services/analytics.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/sharing.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

/// The share button under the picture.
class o_facebook : public HudControl {
 public:
  explicit o_facebook(Game& owner)
      : HudControl(owner, {owner.room_size.x / 2, owner.room_size.y - 140 * factor}, s_hud_button_frame) {}

  void update() override {
    if (press_.released_inside()) sc_create_gui_dialog_external(game, dlg_share_image);
  }

  // Called by the view from its own draw_gui, so that the button lies above the veil and below the
  // flash.
  void draw_in_view(Canvas& canvas) const {
    draw_self(canvas);
    canvas.draw(s_gui_social_icons, pos - Point{5 * sf, 0}, {.frame = 2, .scale = scale * 1.3});
  }

 private:
  Press press_{*this, {.gate = TapGate::curtain | TapGate::dialog | TapGate::level_up, .shrinks = true}};
};

/// Whether an object is one of those that run the game itself: its rules, scenery, curtain, sound and services.
bool runs_the_game(const Object& object) { return object.persistent && object.updates_while_paused; }

/// The picture view: a flash, and then the room's picture in a frame. The game is not paused under it.
class o_screenshot : public Object, public Blocker, public PictureView, public StaysInView {
 public:
  explicit o_screenshot(Game& owner) : Object(owner), Blocker(TapGate::screenshot) { depth = layer::back_button + 1; }

  // Only now does the camera button know of the view, and keep out of the picture.
  void created() override {
    sc_play_sound(game, sd_camera);
    // Painted before anything is put aside, so that the picture shows the whole room.
    game.canvas.paint(screen_sprite_, game.room_box(), [&] {
      game.draw_world();
      stamp_promo_caption(game, game.canvas);
    });
    for (Object& object : game.each<Object>())
      if (!runs_the_game(object) && !dynamic_cast<StaysInView*>(&object)) put_aside_.emplace_back(object);
    keep_room_aside();
    // Both buttons are made after the loop, which would otherwise put them aside. The callback
    // holds the game and not the view, and looks the view up when it runs.
    back_button_ = game.create<o_gui_exit>(Point{160 * factor, game.room_size.y - 160 * factor},
                                           [&owner = game] { close_picture_view(owner); });
    if (!record._demo2in1) share_button_ = game.create<o_facebook>();
  }

  // A level-up panel that closes over the view wakes the whole room.
  void early_update() override { keep_room_aside(); }

  void update() override {
    // The white holds for a count of 10 and then fades by 0.05 a step, which is twenty steps from
    // full.
    if (flash_held_.due(game)) approach(alpha, 0, 0.05);
    // With a dialog open over the view, the back key leaves the view alone.
    if (game.input.back_key && !blocked(game, TapGate::curtain | TapGate::dialog)) close_view();
  }

  void draw_gui(Canvas& canvas) override {
    constexpr double size = 0.85;
    constexpr Colour mount{255, 248, 233};
    constexpr Point border{50 * sf, 50 * sf};
    // A picture at 0.85 leaves 0.075 of the room's width free on each side.
    const Point top_left{game.room_size.x * (1 - size) / 2, 70 * sf};
    draw_veil(game, canvas, 0.8);
    canvas.fill(Box::between(top_left - border, top_left + game.room_size * size + border), {mount});
    canvas.draw(screen_sprite_, top_left, {.scale = size});
    if (share_button_) share_button_->draw_in_view(canvas);
    // Drawn last, so that the flash covers the picture, its frame and the share button.
    canvas.fill(game.room_box(), {colour::white, alpha});
  }

  // The reference is good for as long as the view exists.
  const Surface& snapshot() const override { return screen_sprite_; }

  void close_view() override {
    back_button_->destroy();
    if (share_button_) share_button_->destroy();
    destroy();
    // Wakes every object, including those that were inactive before the view opened, and not just
    // the ones in put_aside_.
    game.activate_all();
  }

 private:
  void keep_room_aside() {
    // A handle is tested first because its object may have been destroyed in the meantime.
    for (const Handle<Object>& object : put_aside_)
      if (object) object->active = false;
  }

  Surface screen_sprite_;
  Countdown flash_held_{10};
  std::vector<Handle<Object>> put_aside_;
  Handle<o_gui_exit> back_button_;
  Handle<o_facebook> share_button_;
};

}  // namespace

o_wardrobe_screenshot::o_wardrobe_screenshot(Game& owner, Point at)
    : Object(owner, at, s_hud_button_frame),
      press_(*this, {.gate = TapGate::curtain | TapGate::dialog | TapGate::shop | TapGate::level_up |
                             TapGate::narrator | TapGate::screenshot,
                     .shrinks = true}) {
  scale = sf;
}

void o_wardrobe_screenshot::update() {
  if (!press_.released_inside()) return;
  if (!game.tutorial_finished()) {
    sc_play_sound(game, sd_click);
    return;
  }
  game.create<o_screenshot>();
  sc_flurry(game, "Took Wardrobe screenshot");
  record.activity_exp = 0.01;
}

void o_wardrobe_screenshot::draw(Canvas& canvas) {
  if (blocked(game, TapGate::screenshot)) return;
  draw_self(canvas);
  canvas.draw(s_gui_screenshot, pos - Point{0, 8 * sf}, {.scale = scale});
  // At rest scale is sf, so the padlock is drawn at 0.9, and it follows the button when its scale
  // changes.
  if (!game.tutorial_finished()) draw_padlock(canvas, pos, scale * (0.9 / sf));
}

void close_picture_view(Game& game) {
  if (auto* view = game.first<o_screenshot>()) view->close_view();
}

}  // namespace pemma
