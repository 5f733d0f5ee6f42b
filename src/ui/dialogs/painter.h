#pragma once

#include <string_view>

#include "core/text.h"
#include "ui/dialogs/panel.h"

namespace pemma {

namespace dialog_colour {
inline constexpr Colour title{163, 20, 12};
inline constexpr Colour banner = panel_banner_colour;
}  // namespace dialog_colour

/// The text of a button, with the icon that may follow it.
struct ButtonLabel {
  std::string text;
  TextStyle style;  ///< its scale is the one drawn
  Picture icon{};
  Look icon_look{};
};

/// Draws the text over its shadow and the icon after it, centred together.
void draw_button_label(const Game& game, Canvas& canvas, Point centre, const ButtonLabel& label);

/// Draws on a dialog's panel. Offsets are design units from its centre, and everything grows and shrinks with it.
class PanelPainter {
 public:
  static constexpr Point title_spot{0, -284};
  static constexpr Point banner_spot = panel_banner_spot;

  PanelPainter(const o_gui_panel_external& on, Canvas& with) : panel(on), game(on.game), canvas(with) {}

  void picture(Picture shown, Point offset = {}, Look look = {}) const;
  void rays(Point offset, double size = 1) const;
  /// A picture that pulses on turning rays.
  void prize(Picture shown, Point offset, Look look = {}, double ray_size = 1) const;
  /// Pemma, standing at the panel's left.
  void child(Picture pose) const;
  void fill(const Box& offsets, Colour colour) const;

  /// An outlined heading.
  void title(std::string_view text, double size = 1, Point offset = title_spot) const;
  /// A title on the ribbon across the top.
  void banner(std::string_view text, double size) const;
  /// A text over its shadow.
  void caption(std::string_view text, double size, Point offset, Colour colour = cream) const;
  void caption(std::string_view text, Point offset, const TextStyle& style) const;

  /// The dialogs' lettering at a share of the title size.
  TextStyle lettering(double size, Colour colour = cream) const;
  /// The same, wrapped at a width in its unscaled units.
  TextStyle paragraph(double size, double wrap_width, Align align, Colour colour = cream) const;
  /// A text's width and height in design units.
  Point measure(std::string_view text, const TextStyle& style) const;
  Box area(const Box& offsets) const;
  /// Room units per design unit, at the panel's present size.
  double unit() const { return sf * panel.scale.x; }

  const o_gui_panel_external& panel;
  const Game& game;
  Canvas& canvas;
};

}  // namespace pemma
