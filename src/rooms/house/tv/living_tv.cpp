/*
 * Plays the television lesson as a small state machine. After the opening band has faded, each
 * picture arrives, is spelled letter by letter, is spoken, and leaves, whereupon the next one
 * starts. reader_steps_ is the one clock for the pauses in spelling and speaking, and
 * reader_index_ says both which letter comes next and what the caption marks in red. Position is
 * kept as a distance along the direction of travel, so the stages need not care which way the
 * pictures go.
 */
#include "rooms/house/tv/living_tv.h"

#include "assets/fonts.h"
#include "core/controls/timers.h"
#include "core/energy.h"
#include "core/needs.h"
#include "core/text.h"
#include "flow/sound.h"
#include "services/analytics.h"

namespace pemma {
namespace {

// In frames.
constexpr double between_letters = 70;
constexpr double before_first_letter = 40;
// This and the next are both counted from the last letter: the word comes at 80 and the picture
// leaves at 240, 160 steps later.
constexpr double before_word = 80;
constexpr double before_leaving = 240;

constexpr Colour text_shadow{74, 35, 80};
constexpr Colour spoken_red{255, 72, 72};  // light enough to read on the dark stage

}  // namespace

o_living_tv::o_living_tv(Game& owner) : Object(owner, area(owner).top_left()) {
  sc_flurry(game, "Entered 'TV' room");
  sc_tv_set_channels(game.random.whole(0, tv_channel_count - 1));
  product_dir_ = game.random.pick({-1, 1});
  // Has to follow the tuning, because picture_size reads the current word.
  start_arriving(picture_size().x / 2);
}

void o_living_tv::sc_tv_set_channels(int number) {
  // Adding the count first keeps a step back from going negative: from channel 0, -1 becomes 3,
  // and 4 becomes 0. This holds for numbers down to -4.
  channel_ = (number + tv_channel_count) % tv_channel_count;
  const auto last = static_cast<double>(tv_channel(channel_).words.size() - 1);
  tv_index_ = static_cast<std::size_t>(game.random.whole(0, last));
  channel_alpha_ = 1;
}

void o_living_tv::start_arriving(double beyond_edge) {
  stage_ = Stage::arriving;
  // Half the screen plus the extra distance, negative so that the picture starts outside and
  // travels towards 0.
  travelled_ = -area(game).width() / 2 - beyond_edge;
  reader_alpha_ = 0;
  reader_index_ = 0;
  // Starts the clock at 30, so the first letter waits 40 steps and not the 70 between letters.
  reader_steps_ = between_letters - before_first_letter;
  has_read_ = false;
}

// Sparks and voices of the old channel are ended before tuning, as they would otherwise carry on
// over the new picture. The direction is drawn afresh here, while a channel reached by running
// through the pictures keeps the old one.
void o_living_tv::sc_tv_set_channel(int step) {
  game.effects.clear();
  sc_stop_all_tv_sounds(game);
  sc_tv_set_channels(channel_ + step);
  product_dir_ = game.random.pick({-1, 1});
  start_arriving(picture_size().x / 2 + 50 * factor);
}

void o_living_tv::sc_tv_set_product() {
  start_arriving(picture_size().x);
  // Past the last picture the index is briefly out of range; tuning to the next channel picks a
  // valid one before word is read again.
  if (++tv_index_ == tv_channel(channel_).words.size()) sc_tv_set_channels(channel_ + 1);
}

void o_living_tv::update() {
  approach(channel_alpha_, 0, 0.05);
  // The band takes 10 steps to open and 20 to fade, and the lesson stands still until both are
  // done.
  if (band_opening_ < 1) {
    approach(band_opening_, 1, 0.1);
  } else if (band_alpha_ > 0) {
    approach(band_alpha_, 0, 0.05);
  } else {
    sc_tv_product_behavior();
  }
}

void o_living_tv::sc_tv_product_behavior() {
  switch (stage_) {
    case Stage::arriving:
      if (approach(travelled_, 0, 25 * factor)) stage_ = Stage::spelling;
      return;
    case Stage::spelling:
      return spell();
    case Stage::speaking:
      return speak();
    case Stage::leaving:
      return leave();
  }
}

void o_living_tv::spell() {
  if (reader_alpha_ < 1) {
    approach(reader_alpha_, 1, 0.05);
    return;
  }
  // A long recording holds back the next letter even when the 70 steps are over. With sound off,
  // the clock alone sets the pace.
  const bool still_speaking = record._sound && game.audio.is_playing(letter_voice_);
  if (approach(reader_steps_, between_letters, 1) && !still_speaking) sc_tv_read_character();
}

void o_living_tv::sc_tv_read_character() {
  // The reset serves two purposes: it starts the pause before the next letter and, after the last
  // one, the count towards the word.
  reader_steps_ = 0;
  letter_voice_ = sc_play_sound(game, letter_sound(word().text[reader_index_]));
  if (++reader_index_ == word().text.size()) stage_ = Stage::speaking;
}

void o_living_tv::speak() {
  if (approach(reader_steps_, before_leaving, 1)) stage_ = Stage::leaving;
  if (!at_least(reader_steps_, before_word)) return;

  // Keeps the word to one reading. If forget_reading clears the flag during this stage, the word
  // is spoken again on the next pass.
  if (!has_read_) {
    sc_tv_read_name();
  } else if (every(game, modstep_, game.low_quality() ? 2 : 1)) {
    sparkle();
  }
}

void o_living_tv::sc_tv_read_name() {
  has_read_ = true;
  // Cuts off the last letter so that it does not sound over the word.
  game.audio.stop(letter_voice_);
  sc_set_refresh_stats(game, Item::educational_tv);
  sc_play_sound(game, word().spoken);
  sc_enable_energy_drain(game);
}

void o_living_tv::sparkle() {
  const Point half = picture_size() / 2;
  const Point offset{game.random.real(-half.x, half.x), game.random.real(-half.y, half.y)};
  game.effects.show(Effect::spark, picture_centre() + offset,
                    game.random.pick({EffectSize::small, EffectSize::medium}));
}

void o_living_tv::leave() {
  approach(reader_alpha_, 0, 0.05);
  // The centre must go half a picture past the edge. With a screen 1000 wide and a picture 200
  // wide that is 600, which leaves its near side exactly at 500, the edge.
  if (approach(travelled_, (area(game).width() + picture_size().x) / 2, 30 * factor)) sc_tv_set_product();
}

// With a direction of -1, a travelled_ of -600 lies 600 to the right, so the picture enters there
// and moves left.
Point o_living_tv::picture_centre() const { return area(game).centre() + Point{travelled_ * product_dir_, -80 * sf}; }

void o_living_tv::draw(Canvas& canvas) {
  // The clip hides pictures that are still outside the screen, and anything else drawn past its
  // edges.
  canvas.clipped(area(game), [&] {
    if (band_opening_ >= 1) {
      canvas.draw(word().picture, picture_centre(), {.scale = tv_channel(channel_).picture_scale});
      draw_title(canvas);
      draw_caption(canvas);
    }
    if (band_alpha_ > 0) draw_band(canvas);
  });
}

void o_living_tv::draw_title(Canvas& canvas) const {
  const std::string_view title = tv_channel(channel_).title;
  const Point corner = pos + Point{20, 2} * sf;
  TextStyle style{.font = f_main, .scale = 1.7 * sf, .colour = cream, .align = Align::top_left};
  sc_draw_text_with_shadow_color(canvas, title, corner, style, text_shadow);
  // After tuning, a white copy is added over the title and fades in 20 steps, which makes a new
  // channel's name flash.
  if (channel_alpha_ <= 0) return;
  style.colour = colour::white;
  style.alpha = channel_alpha_;
  style.blend = Blend::add;
  canvas.text(title, corner, style);
}

void o_living_tv::draw_caption(Canvas& canvas) const {
  if (reader_alpha_ <= 0) return;
  const std::string_view text = word().text;
  TextStyle style{.font = f_main, .scale = 1.6 * sf, .colour = cream, .alpha = reader_alpha_, .align = Align::left};
  const double below = picture_size().y * tv_channel(channel_).picture_scale / 2 + 40 * sf;
  // The caption is centred by hand but drawn from its left end, so that the red part can be placed
  // by measuring the text before it.
  const Point start = picture_centre() + Point{-canvas.measure(text, style).x / 2, below};
  sc_draw_text_with_shadow_color(canvas, text, start, style, text_shadow);
  if (reader_index_ == 0 || stage_ == Stage::leaving) return;

  // What is being said is red: one letter, and at last the whole word.
  const std::size_t first = has_read_ ? 0 : reader_index_ - 1;
  style.colour = spoken_red;
  canvas.text(text.substr(first, reader_index_ - first),
              start + Point{canvas.measure(text.substr(0, first), style).x, 0}, style);
}

void o_living_tv::draw_band(Canvas& canvas) const {
  const Box screen = area(game);
  // The band has full height from the start and widens from the middle: at an opening of 0.5 it
  // covers half the screen's width.
  const Box band = Box::around(screen.centre(), screen.width() / 2 * band_opening_, screen.height() / 2);
  for (const Blend blend : {Blend::normal, Blend::add}) canvas.fill(band, {colour::white, band_alpha_, blend});
}

}  // namespace pemma
