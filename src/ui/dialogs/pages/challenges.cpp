/*
 * Draws the list of active challenges and the handle that scrolls it. The handle is made when the
 * dialog is set up; the page then asks for its share at each drawing and shifts the rows up
 * accordingly inside a clipped window.
 */
#include "progression/challenges.h"

#include "assets/ui/dialogs.h"
#include "ui/dialogs/challenge_icon.h"
#include "ui/dialogs/list_handle.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

constexpr Box window = Box{0, 0, 844, 472} + Point{-450, -202};
constexpr double first_row = window.top + 84.6;
constexpr double row_pitch = 159;
constexpr Colour completed_green{68, 194, 53};

/// Scrolls the challenges.
class o_gui_challenges_handle : public ListHandle {
 public:
  o_gui_challenges_handle(Game& owner, o_gui_panel_external& parent)
      : ListHandle(owner, parent, {445, -168}, 404, s_gui_challenges_handle, sf) {}
};

// Parts are placed from the row's centre. With that at x = -28, the middle of the window, the text
// starts at -424, the icon stands at 244 and the box at 342.
void draw_row(const PanelPainter& paint, ChallengeKind kind, Point centre) {
  const Challenges::Challenge& challenge = paint.game.record._challenge.at(kind);
  const bool completed = challenge.state == Challenges::completed;
  const Point box = centre + Point{370, 0};
  TextStyle lettering = paint.lettering(0.75, colour::white);
  lettering.align = Align::left;

  paint.picture(s_gui_challenges_frame, centre, {.scale = sf, .tint = completed ? completed_green : colour::white});
  paint.caption(sc_get_challenge_text(kind, challenge.target), centre + Point{-396, 0}, lettering);
  paint.picture(sc_get_challenge_icon(kind), centre + Point{272, 0}, {.scale = sf});
  paint.picture(s_gui_challenges_box, box, {.scale = sf});
  if (completed) paint.picture(s_gui_tick, box, {.scale = sf});
}

}  // namespace

// dlg_challenges
void sc_draw_gui_dialog_type21(const PanelPainter& paint) {
  paint.title("CHALLENGES");
  paint.picture(s_gui_challenges_fill);
  const double scroll_length = challenge_count * paint.game.library.height(s_gui_challenges_frame);
  double y = first_row - scrolled_share(paint.panel) * scroll_length;
  paint.canvas.clipped(paint.area(window), [&] {
    for (int kind = 0; kind < challenge_count; ++kind) {
      if (!paint.game.record._challenge.at(kind).active) continue;
      // A row whose centre is up to half a pitch, 79.5, outside the window is still drawn, and the
      // clipping trims it. That means y between -281.5 and 349.5.
      const bool in_view = y > window.top - row_pitch / 2 && y < window.bottom + row_pitch / 2;
      if (in_view) draw_row(paint, static_cast<ChallengeKind>(kind), {window.centre().x, y});
      // Inactive challenges never get here, so they leave no gap; active rows out of view do, and
      // keep their place.
      y += row_pitch;
    }
  });
}

void add_challenges_handle(o_gui_panel_external& panel) { panel.game.create<o_gui_challenges_handle>(panel); }

}  // namespace pemma
