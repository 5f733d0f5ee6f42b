/*
 * Paints the parents' information, the credits and the terms of use, with the handle and links
 * that two of them need. Much of the wording comes from the game's settings and is read again at
 * each drawing. The parents' page follows its handle through scrolled_share. The terms page merely
 * paints, while its links react to presses and accept_terms records the consent once the dialog
 * has closed.
 */
#include <algorithm>
#include <array>

#include "assets/ui/dialogs.h"
#include "assets/ui/hud.h"
#include "core/save.h"
#include "core/text.h"
#include "flow/sound.h"
#include "services/links.h"
#include "ui/dialogs/list_handle.h"
#include "ui/dialogs/pages/pages.h"
#include "ui/dialogs/painter.h"

namespace pemma {
namespace {

constexpr Box parents_window = Box{0, 0, 950, 447} + Point{-501, -184};
constexpr double parents_travel = 366;
constexpr Colour heading_blue{47, 196, 237};

/// Scrolls the parents' text.
class o_gui_parents_handle : public ListHandle {
 public:
  o_gui_parents_handle(Game& owner, o_gui_panel_external& parent)
      : ListHandle(owner, parent, {505, -143}, parents_travel, s_gui_parents_handle) {
    ends_with_any_dialog = true;
  }
};

/// A blue box of the terms dialog, which opens its page as soon as it is pressed.
class TermsLink : public DialogControl {
 public:
  // The caption is kept as a view, so its characters must outlive the link; the literals passed by
  // add_terms_links do. The base gets an empty picture, since draw_face stretches a plate to the
  // box instead.
  TermsLink(Game& owner, o_gui_panel_external& parent, const Box& offsets, std::string_view caption, Link page)
      : DialogControl(owner, parent, offsets.centre(), {}), offsets_(offsets), caption_(caption), page_(page) {}

  void update() override {
    follow_panel();
    // Brings the pointer into design units from the panel's position, the measure in which
    // offsets_ is given.
    const Point pointer = (game.input.screen_pointer - panel.pos) / sf;
    if (!game.input.pressed || !panel.takes_taps() || !offsets_.contains(pointer)) return;
    sc_play_sound(game, sd_click);
    open_link(game, page_);
  }

  void draw_face(Canvas& canvas) const override {
    const PanelPainter paint(panel, canvas);
    // The plate reaches 24 units beyond the pressable box at the left and right: a box from -45 to
    // 223 is drawn from -69 to 247.
    canvas.draw_stretched(s_hud_text_plate,
                          paint.area({offsets_.left - 24, offsets_.top, offsets_.right + 24, offsets_.bottom}));
    paint.caption(caption_, 0.65, relative_, colour::white);
  }

 private:
  Box offsets_;
  std::string_view caption_;
  Link page_;
};

struct Section {
  std::string heading;
  std::string text;
};

std::array<Section, 3> parents_sections(const Ini& settings) {
  return {{{"About Game", settings.read_text("parents", "about_game")},
           {"For Parents", settings.read_text("parents", "for_parents")},
           {"About " + settings.read_text("credits", "owner"), settings.read_text("parents", "about_owner")}}};
}

}  // namespace

// dlg_parents_info
void sc_draw_gui_dialog_type13(const PanelPainter& paint) {
  const TextStyle body = paint.paragraph(0.6, 1564, Align::top_left);
  const TextStyle heading = paint.paragraph(0.6, 1564, Align::top_left, heading_blue);
  const double line = 0.6 * body.line_distance;
  const auto sections = parents_sections(paint.game.settings);
  // One extra line holds the heading, the other separates the text from the next heading.
  const auto height_of = [&](const Section& section) { return paint.measure(section.text, body).y + 2 * line; };

  // A text longer than the usual scroll length can still be read to its end.
  double overflow = -parents_window.height() - line / 2;
  // Scrolled by this sum, the last text ends above the window's foot by half a line, less the 5
  // units of top margin.
  for (const Section& section : sections) overflow += height_of(section);
  // The usual length is 2.3 * 366 = 841.8. The measured one takes over once the sections together
  // are taller than 1288.8 plus half a line.
  const double scrolled = scrolled_share(paint.panel) * std::max(2.3 * parents_travel, overflow);

  paint.picture(s_gui_parents_fill);
  paint.picture(s_gui_parents_sidebar);
  paint.canvas.clipped(paint.area(parents_window), [&] {
    Point corner = parents_window.top_left() + Point{0, 5 - scrolled};
    for (const Section& section : sections) {
      paint.caption(section.heading, corner, heading);
      paint.caption(section.text, corner + Point{0, line}, body);
      // The same height as in the overflow sum, so that layout and scroll length cannot drift
      // apart.
      corner.y += height_of(section);
    }
  });
  paint.title("INFORMATION FOR PARENTS");
}

void add_parents_handle(o_gui_panel_external& panel) { panel.game.create<o_gui_parents_handle>(panel); }

// dlg_credits
void sc_draw_gui_dialog_type19(const PanelPainter& paint) {
  // One page: the brand owner's emblem at the left, the credits stacked in a column beside it, the small print
  // across the foot.
  constexpr double names_x = 228;
  constexpr double heading_gap = 62;  // from a heading to its first name
  constexpr double name_gap = 56;
  const auto credit = [&](std::string_view key) { return paint.game.settings.read_text("credits", key); };
  const auto name = [&](std::string_view key, double y) {
    paint.caption(credit(key), 0.595, {names_x, y}, colour::white);
  };

  paint.title("CREDITS");
  paint.picture(s_logo_corvane, {-268, -44}, {.scale = sf});
  // The column runs -160, -98, -42, 42, 104. Most calls move y on inside their arguments, so their
  // order matters.
  double y = -160;
  paint.caption("Game Design", 0.7, {names_x, y});
  name("designer", y += heading_gap);
  name("owner", y += name_gap);
  paint.caption("Game Producer", 0.7, {names_x, y += 84});
  name("producer", y + heading_gap);

  TextStyle small_print = paint.paragraph(0.38, 2650, Align::centre, {236, 230, 248});
  small_print.line_distance = 77;
  sc_draw_text_with_shadow_color(paint.canvas, credit("legal"), paint.panel.at({0, 236}), small_print, deep_plum,
                                 2 * paint.unit());
}

// dlg_terms_of_use
void sc_draw_gui_dialog_type31(const PanelPainter& paint) {
  paint.child(s_gui_external_house_pemma);
  paint.title("Terms of Use", 0.7 / sf);
  paint.caption("To play this game, you must#declare you have read and#that you accept our:", 0.65, {89, -70},
                colour::white);
}

void add_terms_links(o_gui_panel_external& panel) {
  panel.game.create<TermsLink>(panel, Box{-45, 84, 223, 170}, "Privacy Policy", Link::privacy_policy);
  panel.game.create<TermsLink>(panel, Box{-35, 198, 213, 283}, "Terms of Use", Link::terms_of_use);
}

// As the closed step, this takes the end of the dialog for acceptance, however it came about. The
// consent goes both into the record and, under "tos" and "status", into the ini.
void accept_terms(o_gui_panel_external& panel) {
  panel.record._accepted_tos = true;
  sc_save_variable_ini(panel.game, "tos", "status", 1);
}

}  // namespace pemma
