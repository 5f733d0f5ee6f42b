#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/bubble.h"
#include "core/controls/timers.h"

namespace pemma {

inline constexpr Colour speech_ink{104, 41, 3};

/// Where the narrator's box stands: along the bottom edge beside mom; under the top bar, clear of the floor, while
/// what she talks of stands there; or along the bottom edge but only as wide as its caption, ending beside mom, while
/// what she talks of stands at the front on the left and the child at the back.
enum class BoxAt { bottom, top, beside_mom };

/// The room the narrator's box takes up.
Box speech_box_area(const Game& game, BoxAt where);

/// One caption of the narrator's, typed letter by letter with its key words in orange.
class SpeechBox {
 public:
  /// `#` starts the second row, and key words stand between stars.
  explicit SpeechBox(std::string_view caption = {}, BoxAt where = BoxAt::bottom);

  void update(const Game& game);
  void complete() { typed_ = text_.size(); }
  bool completed() const { return typed_ == text_.size(); }

  /// The room it takes up.
  Box area(const Game& game) const;
  void draw(const Game& game, Canvas& canvas, double corner_scale) const;
  /// The pulsing hand that asks for a tap.
  void draw_go_on_hand(const Game& game, Canvas& canvas) const;

 private:
  struct KeyWord {
    std::size_t start;
    std::size_t length;
  };

  TextStyle style(double alpha) const;
  void sc_draw_highlighted_words(const Game& game, Canvas& canvas, Point origin, const TextStyle& style) const;

  std::string text_;
  BoxAt where_;
  std::vector<KeyWord> key_words_;
  std::size_t typed_ = 0;
  Countdown until_letter_{8};
  double text_alpha_ = 0;
  Pulse hand_scale_{.low = 0.45, .high = 0.55, .rate = 0.01, .value = 0.55, .rising = false};
};

}  // namespace pemma
