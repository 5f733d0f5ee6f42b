/*
 * Paints the short notices, from the offline warning to the sharing dialog. Plain text and
 * attention show the wording carried in the panel's content; the others have theirs fixed here.
 * The share dialog also gets two live buttons, created when it is set up, which hand their target
 * to share_picture when tapped.
 */
#include "assets/ui/dialogs.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"
#include "ui/dialogs/sharing.h"

namespace pemma {
namespace {

/// One of the two ways to share the game's picture.
class o_share_button : public DialogControl {
 public:
  o_share_button(Game& owner, o_gui_panel_external& parent, Point offset, ShareTarget target)
      : DialogControl(owner, parent, offset, s_gui_share_button, sf), target_(target) {}

  void draw_face(Canvas& canvas) const override {
    // Plate and icon both start from the control's own scale, so they keep their proportion of 0.9
    // to 1.17 at any size.
    canvas.draw(picture, pos, {.scale = scale * 0.9});
    // The target doubles as the frame number, so the values of ShareTarget must match the order of
    // the icons.
    canvas.draw(s_gui_social_icons, pos, {.frame = target_, .scale = scale * 1.17});
  }

 private:
  void tapped() override { share_picture(panel, target_); }

  ShareTarget target_;
};

// Common layout of the attention and share dialogs: a spot moved here moves in both.
void draw_message(const PanelPainter& paint, std::string_view title, std::string_view text) {
  paint.child(s_gui_external_house_pemma);
  paint.title(title);
  paint.caption(text, 0.72, {60, -80});
}

}  // namespace

// dlg_offline
void sc_draw_gui_dialog_type4(const PanelPainter& paint) {
  paint.title("PLEASE CHECK YOUR#INTERNET CONNECTION!", 0.8);
  paint.picture(s_gui_external_error_pemma, {-330, 262});
  paint.picture(s_gui_external_error_sign, {130, 250}, {.scale = 1.1});
  paint.picture(s_gui_external_error_cable, {150, 292}, {.scale = 1.1});
}

// dlg_must_rest
void sc_draw_gui_dialog_type9(const PanelPainter& paint) {
  paint.picture(s_gui_external_pemma_sleep, {0, 150});
  paint.title("PEMMA NEED TO GET SOME REST!", 0.65);
  paint.caption("Let Pemma wake up and then#try again!", 0.8, {0, -120});
}

// dlg_plain_text
void sc_draw_gui_dialog_type12(const PanelPainter& paint) {
  // The letter stands at the title's spot, as this dialog has no title.
  paint.picture(s_gui_external_letter, PanelPainter::title_spot, {.scale = 1.2});
  paint.caption(paint.panel.content.text, {-520, -198}, paint.paragraph(0.6, 1734, Align::top_left));
}

// dlg_attention
void sc_draw_gui_dialog_type28(const PanelPainter& paint) {
  draw_message(paint, "ATTENTION!", paint.panel.content.text);
}

// dlg_exit_confirm
void sc_draw_gui_dialog_type27(const PanelPainter& paint) {
  paint.child(s_gui_external_no_coins_pemma);
  paint.banner("EXIT CONFIRMATION", 0.85);
  paint.caption("Would you like to exit#Pemma Zindle?", 0.8, {110, -30});
}

// dlg_rate_us
void sc_draw_gui_dialog_type10(const PanelPainter& paint) {
  paint.child(s_gui_external_house_pemma);
  paint.banner("ENJOYING 'PEMMA ZINDLE'?", 0.56);
  paint.title("Let us know!", 1, {130, -120});
  paint.caption("If you like our game, please#take a moment to rate it!", 0.8, {130, 10});
}

// dlg_share_image
void sc_draw_gui_dialog_type29(const PanelPainter& paint) {
  draw_message(paint, "SHARE IMAGE", "Choose the way you#would like to share the#game image!");
  paint.picture(s_gui_share_photo, {115, 180}, {.scale = 1.15});
}

// These buttons are made here and not listed in the dialog table, because they are controls of
// their own class and carry a ShareTarget, where the table places a ButtonType.
void sc_create_share_button_external(o_gui_panel_external& panel) {
  panel.game.create<o_share_button>(panel, Point{-175, 443}, btn_share_facebook);
  panel.game.create<o_share_button>(panel, Point{175, 443}, btn_share_twitter);
}

}  // namespace pemma
