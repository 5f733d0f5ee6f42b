/*
 * Offers coins for a rewarded video and then plays the opening of the present. claim switches
 * update from offer to open for good. offer fades the box out if no video is ready, while open
 * brings up the coin, waits and destroys the object. Both share alpha, which also fades the sign
 * and the coin.
 */
#include "outdoors/park/gift_box.h"

#include <fmt/format.h>

#include "assets/fonts.h"
#include "assets/outdoors/park.h"
#include "core/text.h"
#include "flow/sound.h"
#include "outdoors/park/scenery.h"
#include "services/ads.h"
#include "ui/dialogs/dialogs.h"

namespace pemma {
namespace {

constexpr double fade_rate = 0.05;

/// With a dark rim, so that it reads on the pale paving.
void draw_rimmed_caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
  draw_text_rim(canvas, text, at, style, {110, 56, 24}, 3.5 * style.scale.y);
  sc_draw_text_with_shadow_color(canvas, text, at, style);
}

}  // namespace

o_park_gift_box::o_park_gift_box(Game& owner)
    : Object(owner, owner.at_design(670, 839), s_park_gift_box),
      press_(*this, {.gate = (TapGate::room - TapGate::narrator) | TapGate::child, .slide_off_cancels = true}) {
  depth = park_layer::gift_box;
  scale = sf;
}

void o_park_gift_box::update() {
  if (claimed_) {
    open();
  } else {
    offer();
  }
}

void o_park_gift_box::offer() {
  // Stays true once set, so a video that turns up later does not bring the box back.
  withdrawn_ = withdrawn_ || !rewarded_video_ready(game);
  if (withdrawn_) approach(alpha, 0, fade_rate);
  sign_lift_.update(game);
  if (press_.released_inside(!withdrawn_)) sc_create_gui_dialog_external(game, dlg_bonus_offer);
}

void o_park_gift_box::open() {
  // A third of a frame per step: the coin, due at frame 9, comes after about 27 steps.
  const bool wide_open = approach(frame, frames() - 1, 1.0 / 3);
  if (shows_coin()) {
    // Zero only on the first pass, as the next line raises it, so the sound plays once.
    if (coin_alpha_ == 0) sc_play_sound(game, sd_unlock);
    approach(coin_alpha_, 1, 0.1);
    approach(coin_scale_, 1, 0.05);
    coin_lift_.update(game);
  }
  // The short circuit puts these in sequence: linger_ does not count until the box is wide open,
  // and the fade waits for linger_.
  if (wide_open && linger_.due(game) && approach(alpha, 0, fade_rate)) destroy();
}

bool o_park_gift_box::shows_coin() const { return at_least(frame, 9); }

void o_park_gift_box::draw(Canvas& canvas) {
  if (alpha <= 0) return;
  draw_self(canvas);
  if (press_.down()) draw_highlight(canvas, 0.4);
  if (shows_coin()) draw_coin(canvas);
  if (!claimed_) draw_sign(canvas);
}

void o_park_gift_box::draw_coin(Canvas& canvas) const {
  const Point at = pos - Point{24 * sf, coin_lift_.value};
  const double size = coin_scale_ * sf;
  const double strength = alpha * coin_alpha_;
  canvas.draw(s_park_coin_gift, at, {.scale = size, .alpha = strength});
  draw_rimmed_caption(canvas, fmt::format("+{} Coins!", video_reward), at + Point{0, 26 * size},
                      {.font = f_main, .scale = 0.6 * size, .colour = cream, .alpha = strength, .align = Align::top});
}

void o_park_gift_box::draw_sign(Canvas& canvas) const {
  constexpr std::string_view caption = "FREE Coins!";
  constexpr double icon_scale = 0.5 * sf;
  const TextStyle style{.font = f_main, .scale = 0.8 * sf, .colour = cream, .alpha = alpha};
  const Point at = pos - Point{0, sign_lift_.value};
  const double half_icon = game.library.width(s_park_popcorn) * icon_scale / 2;
  // The icon goes to the left of the caption, which shifts right by about half an icon to keep the
  // pair roughly centred.
  const Point icon = at - Point{18 * sf + half_icon + canvas.measure(caption, style).x / 2, 0};

  canvas.draw(s_park_popcorn, icon + Point{0, 4 * sf}, {.scale = icon_scale, .tint = colour::black, .alpha = alpha});
  canvas.draw(s_park_popcorn, icon, {.scale = icon_scale, .alpha = alpha});
  draw_rimmed_caption(canvas, caption, at + Point{half_icon - 25 * sf, 0}, style);
}

}  // namespace pemma
