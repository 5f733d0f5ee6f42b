/*
 * Draws pictures and lettering on a dialog's panel, turning design units into room units by way of
 * the panel's centre and present scale. Because that scale enters each place and size, a page's
 * drawing grows and shrinks with its panel. The button label is drawn separately, around a centre
 * in room units and at the scales its caller has already worked out.
 */
#include "ui/dialogs/painter.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/ui/dialogs.h"
#include "core/text.h"

namespace pemma {

void draw_button_label(const Game& game, Canvas& canvas, Point centre, const ButtonLabel& label) {
  constexpr double gap = 0.2;  // of the icon's width
  const double icon_width = game.library.width(label.icon) * label.icon_look.scale.x;
  const double text_width = canvas.measure(label.text, label.style).x;
  // The text moves left by half of what the icon and its gap take up. With a text 100 wide and an
  // icon of 50, it moves by 30 and spans -80 to 20; the icon follows from 30 to 80, so the pair is
  // centred.
  const Point text_at = centre - Point{icon_width * (1 + gap) / 2, 0};
  sc_draw_text_with_shadow_color(canvas, label.text, text_at, label.style, deep_plum, 4.5 * label.style.scale.y);
  if (label.icon)
    canvas.draw(label.icon, text_at + Point{text_width / 2 + icon_width * (gap + 0.5), 0}, label.icon_look);
}

void PanelPainter::picture(Picture shown, Point offset, Look look) const {
  // Only the panel's scale is added here. Unlike an offset, the look's scale gets no sf, so a
  // caller who wants it must include it.
  look.scale = look.scale * panel.scale.x;
  canvas.draw(shown, panel.at(offset), look);
}

void PanelPainter::rays(Point offset, double size) const {
  picture(s_gui_external_rays, offset, {.scale = size, .angle = panel.item_backray_angle()});
}

void PanelPainter::prize(Picture shown, Point offset, Look look, double ray_size) const {
  rays(offset, ray_size);
  look.scale = look.scale * panel.item_scale();
  // Keeps the middle of the picture's box on the offset, wherever its origin lies. The pulse must
  // already be in look.scale, or the picture would wander off the rays as it throbs. Dividing by
  // sf gives design units, which at() scales up again.
  picture(shown, offset - game.library.box(shown).centre() * look.scale / sf, look);
}

void PanelPainter::child(Picture pose) const {
  picture(pose, panel.picture == s_gui_external_panel_large ? Point{-420, 160} : Point{-285, 322});
}

void PanelPainter::fill(const Box& offsets, Colour colour) const { canvas.fill(area(offsets), {colour}); }

void PanelPainter::title(std::string_view text, double size, Point offset) const {
  // Dark red is for the pale awning: on the purple below it, a heading is light on a dark rim.
  constexpr double awning_edge = -220;
  // The default title_spot, at -284, counts as on the awning; a heading at exactly -220 does not.
  const bool on_awning = offset.y < awning_edge;
  TextStyle style = lettering(size, on_awning ? dialog_colour::title : butter);
  style.line_distance = 70;  // two lines fit on the awning
  draw_text_rim(canvas, text, panel.at(offset), style, on_awning ? colour::white : deep_plum, 3.5 * unit());
  canvas.text(text, panel.at(offset), style);
}

void PanelPainter::banner(std::string_view text, double size) const {
  picture(s_gui_external_top_panel, banner_spot);
  caption(text, size, banner_spot, dialog_colour::banner);
}

void PanelPainter::caption(std::string_view text, double size, Point offset, Colour colour) const {
  caption(text, offset, lettering(size, colour));
}

// For a style from lettering(), the two distances meet at size 0.8: a caption of 0.65 drops its
// shadow by 3.25 units, and one of 1 by 4.
void PanelPainter::caption(std::string_view text, Point offset, const TextStyle& style) const {
  // Small print would come apart from a shadow at the full distance.
  const double drop = std::min(4 * unit(), 5 * style.scale.y);
  sc_draw_text_with_shadow_color(canvas, text, panel.at(offset), style, deep_plum, drop);
}

TextStyle PanelPainter::lettering(double size, Colour colour) const {
  return {.font = f_panel_title, .scale = size * unit(), .colour = colour};
}

TextStyle PanelPainter::paragraph(double size, double wrap_width, Align align, Colour colour) const {
  TextStyle style = lettering(size, colour);
  style.align = align;
  style.wrap_width = wrap_width;
  style.line_distance = 81;
  return style;
}

Point PanelPainter::measure(std::string_view text, const TextStyle& style) const {
  // Undoes the panel's scale, so a layout built on the result holds still while the dialog grows.
  // The scale must not be zero; sc_draw_gui_panel_gui() returns before drawing a page at that
  // size.
  return canvas.measure(text, style) / unit();
}

Box PanelPainter::area(const Box& offsets) const {
  return Box::between(panel.at(offsets.top_left()), panel.at({offsets.right, offsets.bottom}));
}

}  // namespace pemma
