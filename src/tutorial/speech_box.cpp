/*
 * Lays out, types and draws one caption of the narrator's. The constructor takes the stars out and
 * notes where the key words stood, so the positions in key_words_ count letters of text_ without
 * stars. From then on update moves typed_ along, and draw shows only that much of the text, with
 * the key words painted over it in orange. Once typed_ reaches the end, update pulses the hand
 * instead.
 */
#include "tutorial/speech_box.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/tutorial/narrator.h"
#include "core/text.h"

namespace pemma {
namespace {

constexpr Colour orange{255, 145, 3};
constexpr double text_width = 800 * sf;
constexpr double row_distance = 72;

bool ends_a_phrase(char letter) { return letter == '.' || letter == ',' || letter == '!'; }

void sc_highlight_word(const Game& game, Canvas& canvas, std::string_view word, Point at, TextStyle style) {
  style.colour = orange;
  if (game.low_quality()) {
    canvas.text(word, at, style);
  } else {
    sc_draw_text_with_shadow_color(canvas, word, at, style, speech_ink, 2 * sf);
  }
}

}  // namespace

Box speech_box_area(const Game& game, BoxAt where) {
  // Up there it stays just below the "Skip Tutorial" button.
  const Point top_left = game.at_design(487, where == BoxAt::top ? 245 : 810);
  return Box::between(top_left, top_left + Point{text_width + 5 * bubble_tile_size(game).x, 250 * sf});
}

SpeechBox::SpeechBox(std::string_view caption, BoxAt where) : where_(where) {
  bool in_key_word = false;
  for (const char letter : caption) {
    if (letter != '*') {
      text_ += letter;
      if (in_key_word) ++key_words_.back().length;
      continue;
    }
    in_key_word = !in_key_word;
    if (in_key_word) key_words_.push_back({text_.size(), 0});
  }
}

void SpeechBox::update(const Game& game) {
  game.approach(text_alpha_, 1, 0.05);
  if (completed()) {
    hand_scale_.update(game);
  } else if (until_letter_.ran_out(game)) {
    // The completed() test above keeps typed_ inside the text here. The wait is longer after a
    // phrase, 11 against 2.
    until_letter_.start(ends_a_phrase(text_[typed_++]) ? 11 : 2);
  }
}

Box SpeechBox::area(const Game& game) const {
  Box area = speech_box_area(game, where_);
  if (where_ != BoxAt::beside_mom) return area;
  const double frame = area.width() - text_width;
  // The right edge stays and the left one moves in by the width the caption leaves free: a caption
  // 600 * sf wide moves it by 200 * sf. The whole text is measured, so the box does not grow with
  // the typing, and max stops it at the full width.
  area.left = std::max(area.left, area.right - frame - game.canvas.measure(text_, style(1)).x);
  return area;
}

TextStyle SpeechBox::style(double alpha) const {
  return {.font = f_main,
          .scale = sf,
          .colour = speech_ink,
          .alpha = alpha,
          .align = Align::top_left,
          .line_distance = row_distance};
}

void SpeechBox::draw(const Game& game, Canvas& canvas, double corner_scale) const {
  const Box area = this->area(game);
  const Point origin = area.top_left() + Point{36, 62} * sf;
  const TextStyle style = this->style(text_alpha_);
  draw_speech_bubble(game, canvas, area, 1, corner_scale);
  canvas.text(std::string_view(text_).substr(0, typed_), origin, style);
  sc_draw_highlighted_words(game, canvas, origin, style);
}

void SpeechBox::sc_draw_highlighted_words(const Game& game, Canvas& canvas, Point origin,
                                          const TextStyle& style) const {
  const std::string_view typed = std::string_view(text_).substr(0, typed_);
  for (const auto& [start, length] : key_words_) {
    if (start >= typed.size()) break;
    const std::string_view before = typed.substr(0, start);
    // Without a `#` before the word, rfind gives npos, and npos + 1 wraps to 0, so the row is all
    // of `before`. In "Hello! Welcome to my world.#It is called *Zindle*!" the word starts at 41
    // and the row is "It is called ", whose width places it on the second row.
    const std::string_view row = before.substr(before.rfind('#') + 1);
    const double row_top = row.size() < before.size() ? row_distance * sf : 0;
    const Point at = origin + Point{canvas.measure(row, style).x, row_top};
    sc_highlight_word(game, canvas, typed.substr(start, length), at, style);
  }
}

void SpeechBox::draw_go_on_hand(const Game& game, Canvas& canvas) const {
  // It points at mom, who speaks, from beside her wherever the box stands.
  const double across = text_width + bubble_tile_size(game).x + game.library.width(s_gui_hand) / 2 - 46 * sf;
  canvas.draw(s_gui_hand, speech_box_area(game, BoxAt::bottom).top_left() + Point{across, 14 * sf},
              {.scale = hand_scale_.value, .angle = -81});
}

}  // namespace pemma
