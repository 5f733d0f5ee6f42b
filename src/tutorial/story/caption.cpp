/*
 * Fades in a page's caption box, types the sentence and starts its voice, then fades the box out
 * when the page turns. show resets this state for a new page, while fade_out only sets leaving_,
 * which update works off frame by frame. While opacity_ is zero, nothing is typed, played or
 * drawn.
 */
#include "tutorial/story/caption.h"

#include "assets/fonts.h"
#include "assets/tutorial/narrator.h"
#include "flow/sound.h"
#include "tutorial/speech_box.h"
#include "tutorial/story/pages.h"

namespace pemma {

void o_story_text::show(const StoryPage& page) {
  page_ = &page;
  text_length_ = 1;
  opacity_ = 0;
  leaving_ = sound_played_ = false;
}

void o_story_text::update() {
  if (leaving_) {
    approach(opacity_, 0, story_fade_rate);
  } else if (game.curtain_idle() && game.curtain.cover <= 0) {
    approach(opacity_, 1, story_fade_rate);
  }
  if (opacity_ <= 0) return;
  // The exchange is reached only with the curtain idle, so the voice waits for it and then starts
  // once a page.
  if (game.curtain_idle() && !std::exchange(sound_played_, true)) sc_play_sound(game, page_->voice);
  approach(text_length_, static_cast<double>(page_->caption.size()), 1);
}

void o_story_text::draw_gui(Canvas& canvas) {
  if (opacity_ <= 0) return;
  constexpr double bottom_trim = 22;
  const Point anchor = at_design(game.narrow() ? page_->narrow_anchor_x : page_->anchor.x, page_->anchor.y);
  const Point tile = game.library.box(s_gui_bubble_parts).size();
  // Measures the whole sentence, not the typed part, so the bubble has its full size from the
  // first letter.
  const Point whole_text = canvas.measure(page_->caption, {.font = f_intro, .scale = sf});
  const Point top_left = anchor - Point{14, 20} * sf - tile;
  const Point size = whole_text + tile * 2 - Point{page_->right_trim, bottom_trim} * sf;

  draw_speech_bubble(game, canvas, Box::between(top_left, top_left + size), opacity_);
  canvas.text(page_->caption.substr(0, static_cast<std::size_t>(text_length_)), anchor - Point{15, 33} * sf,
              {.font = f_intro, .scale = 0.95 * sf, .colour = speech_ink, .alpha = opacity_, .align = Align::top_left});
}

}  // namespace pemma
