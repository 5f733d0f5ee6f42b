/*
 * Turns tables of font settings into descriptions, and a description into glyph pictures that
 * FreeType draws. Drawing is done at size times density pixels, and the measures are then divided
 * by density, so that sprites and advances come out in font units at whatever resolution.
 */
#include "fonts/font.h"

#include <ft2build.h>
#include <glib.h>
#include FT_FREETYPE_H

#include <cmath>

#include "base/settings.h"

namespace bake {
namespace {

std::string common_characters() {
  std::string characters;
  for (char letter = ' '; letter <= '~'; ++letter) characters += letter;
  return characters + "®°×÷©é’";
}

FontSource read_font(const Entry& entry) {
  const toml::table& table = entry.table;
  allow_only(table, {"file", "licence", "size", "line_height", "density", "characters", "zero"});
  return {entry.name,
          entry.where,
          required_value<std::string>(table, "file"),
          required_value<std::string>(table, "licence"),
          required_value<double>(table, "size"),
          required_value<double>(table, "line_height"),
          optional_value<double>(table, "density").value_or(1),
          optional_value<std::string>(table, "characters").value_or(common_characters()),
          optional_value<std::string>(table, "zero").value_or("0")};
}

class Typeface {
 public:
  Typeface(const fs::path& file, double pixels) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("cannot start FreeType");
    library_.reset(library);
    // library_ owns the library by now, so a throw from here still frees it, though no destructor
    // runs for a half-built Typeface.
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw Error("the font {} is not installed", file.string());
    // FreeType counts in 64ths of a point, and at 72 dots per inch a point is a pixel: 20.5 pixels
    // become 1312.
    FT_Set_Char_Size(face_, 0, std::lround(pixels * 64), 72, 72);
  }

  // The result is the face's one glyph slot. The next call overwrites it, so take what is needed
  // first.
  const FT_GlyphSlotRec& render(char32_t code) {
    if (FT_Get_Char_Index(face_, code) == 0 || FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
      throw Error("the font has no U+{:04X}", static_cast<uint32_t>(code));
    return *face_->glyph;
  }

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
  FT_Face face_ = nullptr;  ///< Goes with the library.
};

// Coverage goes into all four channels, which makes premultiplied white: 128 becomes 0x80808080.
// Rows lie pitch bytes apart, which can be more than the width.
Bitmap in_white(const FT_Bitmap& coverage) {
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = coverage.buffer[y * coverage.pitch + x] * 0x01010101U;
  return bitmap;
}

}  // namespace

std::vector<FontSource> read_fonts(const fs::path& file, const std::string& shown_as) {
  std::vector<FontSource> fonts;
  for (const Entry& entry : read_entries(file, shown_as))
    fonts.push_back(within(entry.where, [&] { return read_font(entry); }));
  return fonts;
}

// With a line height of 30, density 2 and an H of 28 pixels, the baseline is at 44, which leaves
// 16 pixels above the H and 16 below.
std::vector<RenderedGlyph> render_glyphs(const FontSource& font) {
  Typeface face(font.file, font.size * font.density);
  // Capitals stand in the middle of the line, so that centred labels and numbers look centred.
  const double baseline = (font.line_height * font.density + face.render('H').bitmap_top) / 2;

  std::vector<RenderedGlyph> glyphs;
  for (const char* next = font.characters.c_str(); *next; next = g_utf8_next_char(next)) {
    const char32_t code = g_utf8_get_char(next);
    const FT_GlyphSlotRec& glyph = face.render(code == '0' ? g_utf8_get_char(font.zero.c_str()) : code);
    const Bitmap bitmap = in_white(glyph.bitmap);
    const double left = glyph.bitmap_left;
    const double top = baseline - glyph.bitmap_top;
    const Box pixels{left, top, left + bitmap.width, top + bitmap.height};
    // The advance is in 65536ths of a pixel and not rounded: 786432 is 12 pixels, or 6 units at
    // density 2.
    const double advance = static_cast<double>(glyph.linearHoriAdvance) / 65536 / font.density;
    glyphs.push_back({code, advance, {bitmap, pixels.scaled(1 / font.density)}});
  }
  return glyphs;
}

}  // namespace bake
