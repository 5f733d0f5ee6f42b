#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "pictures/raster.h"

namespace bake {

/// One table of fonts.toml. Lengths are in font units.
struct FontSource {
  std::string name;
  std::string where;
  fs::path file;
  fs::path licence;
  double size = 0;
  double line_height = 0;
  double density = 1;
  std::string characters;
  std::string zero;  ///< the character that is drawn for 0
};

struct RenderedGlyph {
  char32_t code;
  double advance;
  Sprite sprite;  ///< Around a pen at the top of the line.
};

std::vector<FontSource> read_fonts(const fs::path& file, const std::string& shown_as);
std::vector<RenderedGlyph> render_glyphs(const FontSource& font);

}  // namespace bake
