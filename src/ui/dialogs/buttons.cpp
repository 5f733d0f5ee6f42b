#include "ui/dialogs/buttons.h"

#include "assets/fonts.h"
#include "assets/ui/dialogs.h"
#include "characters/hands.h"
#include "core/services.h"
#include "core/text.h"
#include "flow/sound.h"
#include "services/ads.h"
#include "ui/dialogs/button_kinds.h"
#include "ui/dialogs/kinds.h"
#include "ui/dialogs/painter.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

// The tutorial's finger reaches up onto GO! beside its caption, high enough that the bottom of its bob still lies on
// the button.
constexpr double hand_size = 0.8;
constexpr Point hand_on_go{95, 4};

/// A captioned button of a dialog.
class o_gui_button_external : public DialogControl {
 public:
  o_gui_button_external(Game& owner, o_gui_panel_external& parent, Point offset, ButtonType type, double size)
      : DialogControl(owner, parent, offset, s_gui_external_button, size), dialog_button_type_(type) {}

  void update() override {
    // A video may come in while the dialog is open, or go.
    if (dialog_button_type_ == btn_free_coins) alpha = rewarded_video_ready(game) ? 1 : 0.5;
    if (dialog_button_type_ == btn_resume && back_key_resumes()) sc_gui_external_exit(panel);
    pointer_on_it_ = is_near(game.input.screen_pointer);
    DialogControl::update();
    // A place's preview opened from the tutorial's finger shows the way on.
    if (dialog_button_type_ == btn_go && tutorial_pointer_waits(game))
      point_tutorial_hand(hand_on_go, hand_size, pointing_up);
  }

  void draw_face(Canvas& canvas) const override {
    const ButtonFace& face = kind_of(game, dialog_button_type_).face;
    canvas.draw(picture, pos, {.frame = face.colour, .scale = scale * face.plate_size, .alpha = alpha});
    // A smaller button keeps the full size of its caption.
    const TextStyle style{.font = face.small_print ? f_main : f_panel_title,
                          .scale = face.caption_size * sf * scale.x / size_,
                          .colour = face.small_print ? cream : colour::white};
    const std::string text = std::string(face.caption) + (face.priced ? std::to_string(panel.star_cost()) : "");
    draw_button_label(game, canvas, pos, {text, style, face.icon, {.scale = scale * face.icon_size, .alpha = alpha}});
  }

 private:
  bool may_press() const override {
    return panel.takes_taps() && (game.curtain_idle() || dialog_button_type_ == btn_accept_terms);
  }

  bool back_key_resumes() const {
    return game.input.back_key && game.curtain_idle() && !panel.closing() &&
           (panel.settled() || game.room() == Room::logo);
  }

  void tapped() override {
    if (!pointer_on_it_) return;
    if (alpha < 1) {
      sc_gui_external_exit(panel, game.services.web().online() ? dlg_no_video : dlg_offline);
    } else {
      kind_of(game, dialog_button_type_).action(panel);
    }
  }

  ButtonType dialog_button_type_;
  bool pointer_on_it_ = false;  ///< these buttons spend coins, so their release gets no wider margin
};

/// The X in a dialog's corner, which also answers the back key.
class o_gui_button_exit : public DialogControl {
 public:
  o_gui_button_exit(Game& owner, o_gui_panel_external& parent, Point offset)
      : DialogControl(owner, parent, offset, s_gui_external_exit) {}

  void update() override {
    DialogControl::update();
    if (!game.input.back_key || !may_press() || panel.closing()) return;
    press_.cancel();
    released();
    dismiss(sd_click);
  }

 private:
  bool may_press() const override { return panel.settled() && game.curtain_idle(); }
  void tapped() override { dismiss(sd_gui_woosh); }

  void released() override {
    if (panel.dialog_type == dlg_challenges) clear_challenge_news(game);
  }

  void dismiss(Sound sound) {
    sc_play_sound(game, sound);
    panel.close();
    kind_of(panel.dialog_type).dismissed(panel);
  }
};

}  // namespace

void sc_create_gui_dialog_button_external(o_gui_panel_external& panel, Point offset, ButtonType type, double size) {
  panel.game.create<o_gui_button_external>(panel, offset, type, size);
}

void sc_create_gui_dialog_exit_button(o_gui_panel_external& panel, Point offset) {
  panel.game.create<o_gui_button_exit>(panel, offset);
}

}  // namespace pemma
