/*
 * Lets the player leave a finished game, rate it or share the result with buttons that ride on the
 * result panel. Each button takes its place and scale from the panel through `follow_panel` in its
 * own `update`, and acts on a tap when that returns true. The buttons are not visible as objects;
 * the panel calls `draw_gameover_buttons` after its own picture, so that they lie on top.
 */
#include "minigames/frame/gameover_buttons.h"

#include "assets/minigames/frame.h"
#include "core/controls/press.h"
#include "flow/sound.h"
#include "minigames/frame/gameover.h"
#include "services/analytics.h"
#include "services/links.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

// The panel itself blocks `result_panel`, so naming that gate here would shut out its own buttons.
constexpr TapGate in_the_way = TapGate::curtain | TapGate::any_dialog;

/// A button that rides on the result panel, which draws it.
class ResultButton : public Object {
 public:
  virtual void draw_on_panel(Canvas& canvas) const { draw_self(canvas); }

 protected:
  ResultButton(const o_gameover& owner, Point offset, Picture shown)
      : Object(owner.game, owner.pos, shown), panel(owner), offset_(offset * sf) {
    updates_while_paused = true;
    visible = false;
    scale = 0;
  }

  /// Keeps its place on the panel, and says whether it has been tapped.
  bool follow_panel(bool enabled = true) {
    // While a finger is down the press shrinks the button, and taking over the panel's scale would
    // undo that.
    if (!press_.down()) scale = panel.motion().scale();
    pos = panel.pos + offset_ * panel.motion().scale();
    return press_.released_inside(enabled && panel.motion().settled());
  }
  void let_go() { press_.cancel(); }

  const o_gameover& panel;

 private:
  Point offset_;
  Press press_{*this, {.gate = in_the_way, .on_screen = true, .shrinks = true}};
};

/// Leaves the finished game, as the back key does.
class o_gameover_exit : public ResultButton {
 public:
  o_gameover_exit(Game& /*game*/, const o_gameover& owner) : ResultButton(owner, {530, -270}, s_gui_gameover_exit) {}

  void update() override {
    if (follow_panel()) {
      sc_exit_minigame(game);
    } else if (game.input.back_key && panel.motion().settled() && !blocked(game, in_the_way)) {
      // Drops a press still held on the button, so that lifting the finger later does not leave a
      // second time.
      let_go();
      sc_play_sound(game, sd_click);
      sc_exit_minigame(game);
    }
  }
};

struct SocialRole {
  Point offset;
  Picture icon;
  std::string_view event;
  void (*act)(Game&);
};

constexpr std::array social_roles{
    SocialRole{{-377, -137},
               s_gui_gameover_rate,
               "Clicked Rate on Game Over panel",
               [](Game& game) { open_link(game, Link::store); }},
    SocialRole{{377, -137},
               s_gui_gameover_share,
               "Clicked Share on Game Over panel",
               [](Game& game) { sc_create_gui_dialog_external(game, dlg_share_image); }},
};

/// The rate or the share button, which are there once the tutorial is finished.
class o_gameover_social_button : public ResultButton {
 public:
  o_gameover_social_button(Game& /*game*/, const o_gameover& owner, const SocialRole& role)
      : ResultButton(owner, role.offset, s_gui_gameover_social_button), role_(role) {}

  void update() override {
    if (!follow_panel(game.tutorial_finished())) return;
    sc_flurry(game, role_.event);
    role_.act(game);
  }

  void draw_on_panel(Canvas& canvas) const override {
    if (!game.tutorial_finished()) return;
    draw_self(canvas);
    canvas.draw(role_.icon, pos, look());
    if (panel.flash() <= 0) return;
    draw_highlight(canvas, panel.flash());
    // The highlight is made from the button's own picture, so the icon is added once more to
    // brighten along with it.
    canvas.draw(role_.icon, pos, {.scale = scale, .blend = Blend::add});
  }

 private:
  // Refers into `social_roles`, which lives as long as the program.
  const SocialRole& role_;
};

}  // namespace

// With `_demo2in1` set, the exit is the only button on the panel.
void create_gameover_buttons(const o_gameover& panel) {
  if (!panel.record._demo2in1)
    for (const SocialRole& role : social_roles) panel.game.create<o_gameover_social_button>(panel, role);
  panel.game.create<o_gameover_exit>(panel);
}

void draw_gameover_buttons(const Game& game, Canvas& canvas) {
  for (const auto& button : game.each<ResultButton>()) button.draw_on_panel(canvas);
}

}  // namespace pemma
