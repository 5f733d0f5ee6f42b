/*
 * Breaks a text into lines, measures them and places their glyphs around the origin. The
 * constructor does all the breaking, and block() and letters() work from the stored lines. These
 * are views into the caller's text, and the letters point into the font, so both must stay alive.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

// Counts on Align running row by row, three to a row: value 5 is column 2, row 1, and gives (1,
// 0.5).
Point anchor_of(Align align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return {column / 2.0, row / 2.0};
}

// The text must not be empty. The lead byte's leading ones give the length, cut to what is left:
// C3 A9 has two, so 3 << 6 | 0x29 makes E9.
char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = std::clamp<std::size_t>(std::countl_one(lead), 1, text.size());
  char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
  for (const char next : text.substr(1, length - 1)) code = (code << 6U) | (static_cast<unsigned char>(next) & 0x3FU);
  text.remove_prefix(length);
  return code;
}

}  // namespace

TextLayout::TextLayout(const FontData& font, std::string_view text, const TextStyle& style)
    : font_(font),
      anchor_(anchor_of(style.align)),
      line_distance_(style.line_distance > 0 ? style.line_distance : font.line_height) {
  // Runs at least once, so even an empty text yields a line, which block() needs for its maximum.
  for (std::size_t end = 0; end != nowhere; text.remove_prefix(end == nowhere ? 0 : end + 1)) {
    end = text.find_first_of("#\n");
    add_paragraph(text.substr(0, end), style.wrap_width);
  }
}

void TextLayout::add_paragraph(std::string_view text, double wrap_width) {
  while (wrap_width > 0 && width_of(text) > wrap_width) {
    // Starting at 1 keeps a leading space from making an empty line. A word wider than the limit
    // stays whole.
    std::size_t end = text.find(' ', 1);
    if (end == nowhere) break;
    for (std::size_t next = text.find(' ', end + 1); next != nowhere && width_of(text.substr(0, next)) <= wrap_width;
         next = text.find(' ', next + 1))
      end = next;
    lines_.push_back({text.substr(0, end), width_of(text.substr(0, end))});
    text.remove_prefix(end + 1);
  }
  lines_.push_back({text, width_of(text)});
}

const Glyph* TextLayout::take_glyph(std::string_view& text) const {
  const char32_t code = take_character(text);
  // The binary search needs glyphs sorted by code.
  const auto found = std::ranges::lower_bound(font_.glyphs, code, {}, &Glyph::code);
  return found != font_.glyphs.end() && found->code == code ? &*found : nullptr;
}

double TextLayout::width_of(std::string_view text) const {
  double width = 0;
  while (!text.empty())
    if (const Glyph* glyph = take_glyph(text)) width += glyph->advance;
  return width;
}

Box TextLayout::block() const {
  // Three lines of height 10 at distance 12 make 10 + 12 * 2 = 34.
  const Point size{std::ranges::max(lines_, {}, &Line::width).width,
                   font_.line_height + line_distance_ * static_cast<double>(lines_.size() - 1)};
  return Box::between({}, size) + -(size * Scale(anchor_.x, anchor_.y));
}

std::vector<TextLayout::Letter> TextLayout::letters() const {
  std::vector<Letter> letters;
  Point pen{0, block().top};
  for (auto [text, width] : lines_) {
    pen.x = -width * anchor_.x;
    while (!text.empty()) {
      if (const Glyph* glyph = take_glyph(text)) {
        letters.push_back({glyph, pen});
        pen.x += glyph->advance;
      }
    }
    pen.y += line_distance_;
  }
  return letters;
}

}  // namespace engine
