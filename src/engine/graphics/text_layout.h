#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/graphics/look.h"

namespace engine {

/// A text broken into lines and aligned around (0, 0), in the font's own units.
class TextLayout {
 public:
  struct Letter {
    const Glyph* glyph;
    Point pen;
  };

  /// The text must outlive the layout.
  TextLayout(const FontData& font, std::string_view text, const TextStyle& style);

  Box block() const;
  std::vector<Letter> letters() const;

 private:
  struct Line {
    std::string_view text;
    double width;
  };

  void add_paragraph(std::string_view text, double wrap_width);
  double width_of(std::string_view text) const;
  /// Takes one UTF-8 character off the text; null when the font lacks it.
  const Glyph* take_glyph(std::string_view& text) const;

  const FontData& font_;
  Point anchor_;  ///< 0 to 1 across and down the block
  double line_distance_;
  std::vector<Line> lines_;
};

}  // namespace engine
