/*
 * Makes the short texts that tell what a pop has won or a slip has cost. Both kinds share
 * FloatingText, which moves, shrinks and fades the text and destroys it once it is invisible; the
 * derived classes choose the wording, the colour and any icon. The edge given at creation decides
 * the movement: none rises from the spot, the others slide in from that side.
 */
#include "minigames/balloons/labels.h"

#include <fmt/format.h>

#include "assets/fonts.h"
#include "assets/progression.h"
#include "assets/ui/hud.h"
#include "core/badges.h"
#include "core/object.h"
#include "core/text.h"

namespace pemma {
namespace {

constexpr double padding = 4 * sf;

/// A text that floats off, shrinks a little and fades.
class FloatingText : public Object {
 public:
  void update() override {
    // From 1.2 down to 1 this takes 40 normal steps.
    approach(size, 1, 0.005);
    if (is_one_of(from_, {Edge::none, Edge::top})) pos.x += drift_ * game.step();
    const bool far_enough = from_ == Edge::none ? rise() : slide_in();
    // The movement is worked out before the test, so the text keeps moving while it fades. Fading
    // waits until the text is far enough, then takes 30 normal steps.
    if (far_enough && approach(alpha, 0, 1.0 / 30)) destroy();
  }
  // Left empty because the derived classes draw in draw_gui() instead.
  void draw(Canvas& /*canvas*/) override {}

 protected:
  FloatingText(Game& owner, Point at, std::string text, Edge from)
      : Object(owner, at),
        text_(std::move(text)),
        from_(from),
        start_y_(at.y),
        drift_(owner.random.pick({-0.5, 0.5}) * sf) {}

  /// Draws it on its plate, which may leave room on the right. Says where the text ends.
  double draw_text(Canvas& canvas, Colour ink, double room_on_the_right = 0) const {
    const TextStyle style{.font = f_main, .scale = size * sf, .colour = ink, .alpha = alpha};
    const Point half = canvas.measure(text_, style) / 2;
    Box plate = Box::around(pos, half.x + padding * size, half.y);
    plate.right += room_on_the_right;
    draw_text_plate(canvas, plate, alpha);
    sc_draw_text_with_shadow_color(canvas, text_, pos, style, deep_plum, padding * size);
    return pos.x + half.x;
  }

  double size = 1.2;

 private:
  bool rise() {
    pos.y -= 2 * sf * game.step();
    return start_y_ - pos.y >= 20 * sf;
  }

  bool slide_in() {
    // Distance from the edge of entry, negative while the text is still outside. From 0, in units
    // of sf, 7 steps of 12 reach 84, then 13 steps of 6 reach 162, which passes the 160 at which
    // fading starts.
    const auto inside = [&] {
      if (from_ == Edge::top) return pos.y;
      return from_ == Edge::left ? pos.x : game.room_size.x - pos.x;
    };
    const Point inwards = from_ == Edge::top ? Point{0, 1} : Point{from_ == Edge::left ? 1.0 : -1.0, 0};
    pos += inwards * ((inside() <= 80 * sf ? 12 : 6) * sf * game.step());
    return inside() >= 160 * sf;
  }

  std::string text_;
  Edge from_;
  double start_y_;
  double drift_;
};

/// The coins that a pop has won.
class o_balloons_plus_text : public FloatingText {
 public:
  o_balloons_plus_text(Game& owner, Point at, int coins)
      : FloatingText(owner, at, fmt::format("+{}", coins), Edge::none) {}

  void draw_gui(Canvas& canvas) override {
    const double icon_size = 0.3 * size;
    const double gap = icon_size * game.library.width(s_gui_star);
    // The plate gets one and a half gaps of extra room, and the coin is placed one gap past the
    // text, so it lies on the plate.
    const double text_end = draw_text(canvas, cream, 1.5 * gap);
    canvas.draw(s_hud_minigames_coin, {text_end + gap, pos.y}, {.scale = icon_size * sf, .alpha = alpha});
  }
};

/// The time that a slip has cost.
class o_balloons_minus_text : public FloatingText {
 public:
  o_balloons_minus_text(Game& owner, Point at, int seconds, Edge from)
      : FloatingText(owner, at, fmt::format("-{} seconds", seconds), from) {}

  void draw_gui(Canvas& canvas) override { draw_text(canvas, {255, 170, 185}); }
};

}  // namespace

void sc_balloon_create_plus_text(Game& game, Point at, int coins) { game.create<o_balloons_plus_text>(at, coins); }

void sc_balloon_create_minus_text(Game& game, Point at, int seconds, Edge from) {
  game.create<o_balloons_minus_text>(at, seconds, from);
}

}  // namespace pemma
