/*
 * Draws the trophy shelf and the message for a newly won trophy, and adds the leaderboard button
 * to a panel. The drawing functions only read the panel and the saved record, while the button is
 * a DialogControl whose face the panel draws. A tap on it shows the leaderboards with the dialog
 * left open, or closes the dialog towards the offline one.
 */
#include "assets/ui/dialogs.h"
#include "services/analytics.h"
#include "services/leaderboards.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

constexpr Colour not_yet_won{152, 103, 174};

/// The "Scoreboard" button, which opens the platform's leaderboards.
class o_gui_awards_achievements : public DialogControl {
 public:
  o_gui_awards_achievements(Game& owner, o_gui_panel_external& parent, Point offset)
      : DialogControl(owner, parent, offset, s_gui_scoreboard_button) {}

  void draw_face(Canvas& canvas) const override {
    const Point plate = pos + Point{0, 90 * sf * scale.y};
    // lettering() already contains the panel's scale, so dividing by it leaves just the button's
    // own shrinking: 0.45 at rest, 0.4275 while pressed.
    const TextStyle lettering = PanelPainter(panel, canvas).lettering(0.45 * scale.x / panel.scale.x, colour::white);
    // The black copy is 5% larger and must come first, so that it shows as a rim around the
    // button.
    canvas.draw(picture, pos, {.scale = scale * 1.05, .tint = colour::black});
    draw_self(canvas);
    canvas.draw(s_gui_scoreboard_plate, plate, {.scale = scale});
    draw_button_label(game, canvas, plate, {"Scoreboard", lettering});
  }

 private:
  void tapped() override {
    if (!leaderboards_reachable(game)) {
      sc_gui_external_exit(panel, dlg_offline);
      return;
    }
    sc_flurry(game, "Clicked on Achievements tab");
    show_leaderboards(game);
  }
};

}  // namespace

// dlg_trophies
void sc_draw_gui_dialog_type22(const PanelPainter& paint) {
  paint.picture(s_gui_trophies_plate, PanelPainter::banner_spot);
  paint.title("TROPHIES", 0.75, PanelPainter::banner_spot);
  paint.picture(s_gui_trophies_fill);
  for (int trophy = trophy_balloons; trophy <= trophy_basketball; ++trophy) {
    // The trophy's number picks its place, its icon frame and its entry in the record. Number 4,
    // for instance, gives column 4 % 3 - 1 = 0 and the lower row: {0, 170}.
    const Point niche{224.0 * (trophy % 3 - 1), trophy < 3 ? -92.0 : 170.0};
    Look look{.frame = trophy, .scale = 0.95 * sf};
    if (!paint.game.record._achievement.at(trophy)) {
      look.tint = not_yet_won;
      look.filter = Filter::silhouette;
    }
    paint.picture(s_gui_trophy_frame, niche);
    paint.picture(s_gui_trophy_icons, niche, look);
  }
}

// dlg_trophy_earned
void sc_draw_gui_dialog_type30(const PanelPainter& paint) {
  paint.prize(s_gui_trophy_pictures, {110, -10}, {.frame = paint.panel.content.frame}, 0.8);
  paint.child(s_gui_external_house_pemma);
  // title() multiplies the size by sf and the panel's scale; dividing by sf here leaves 0.7 times
  // the panel's scale.
  paint.title("CONGRATULATIONS!", 0.7 / sf);
  paint.caption("You have earned a Trophy!", 0.65, {110, 250});
}

void sc_create_gui_achievement_button(o_gui_panel_external& panel, Point offset) {
  panel.game.create<o_gui_awards_achievements>(panel, offset);
}

}  // namespace pemma
