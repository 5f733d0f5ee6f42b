/*
 * Shows a bubble over the child when a need moves into another band, and also the kiss she blows.
 * sc_pemma_check_mood compares the need's level with the face last shown and creates the bubble,
 * which then follows her and destroys itself when its time is up or she is in no state to carry
 * it. Its age sets the fades, the change of face and the sound.
 */
#include "characters/pemma/mood.h"

#include <algorithm>

#include "assets/characters/things.h"
#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/ui/hud.h"
#include "characters/surroundings.h"
#include "core/save.h"
#include "core/text.h"
#include "flow/sound.h"

namespace pemma {
namespace {

// The bubble's life, in frames: the old face fades in and waits, turns into the new one, which waits and fades.
constexpr double fade = 20;
constexpr double wait = 45;
constexpr double change_begins = fade + wait;
// The change starts at 65 and is complete at 85, the fade-out starts at 130, and the bubble is
// gone at 150.
constexpr double fade_out_begins = 2 * (fade + wait);

constexpr double before_the_figures = -30;

constexpr std::string_view first_time_hint = " (mood change)";

// A level on a limit falls to the lower band: 0.66 is still mid and 0.33 is low.
MoodBand band_of(double level) {
  if (level > 0.66) return mood_band_high;
  return level > 0.33 ? mood_band_mid : mood_band_low;
}

bool keeps_mood_bubble(const o_pemma& her) {
  return her.fully_visible() && !her.goto_bed && her.record._can_play &&
         is_one_of(her.state,
                   {pemma_state_idle, pemma_state_happy, pemma_state_yawn, pemma_state_tutorial_request,
                    pemma_state_walk, pemma_state_eat, pemma_state_eat_big, pemma_state_drink, pemma_state_jump});
}

/// A bubble that ends on the happy or the sad face always starts from the middling one.
void sc_create_mood_change(Game& game, MoodBand last_shown, MoodBand band, std::string name) {
  game.create<o_pemma_mood>(band == mood_band_mid ? last_shown : mood_band_mid, band, std::move(name));
}

}  // namespace

void sc_pemma_check_mood(o_pemma& her, Need need, std::string name) {
  Record::Mood& mood = her.record._mood[need];
  const MoodBand band = band_of(mood.level);
  // When no bubble can open now, the stored face stays as it was, so a later check can still
  // report the change.
  if (band == mood.face || her.alpha == 0 || her.game.exists<o_pemma_mood>()) return;
  sc_create_mood_change(her.game, mood.face, band, std::move(name));
  mood.face = band;
}

o_pemma_mood::o_pemma_mood(Game& owner, MoodBand from, MoodBand to, std::string name)
    : Object(owner, {}, s_gui_mood_face), old_face_(from), new_face_(to), mood_text_(std::move(name)) {
  depth = before_the_figures;
}

void o_pemma_mood::update() {
  hint_glow_.update(game);
  // Taken before the age advances, so the crossing of 65 is seen on one frame and the sound plays
  // once.
  const bool was_waiting = age_ < change_begins;
  const bool over = approach(age_, fade_out_begins + fade, 1);
  if (was_waiting && age_ >= change_begins) sc_play_sound(game, sd_gui_woosh3);
  if (!over && follow_child()) return;
  // Marked at the end, so the first bubble keeps its hint throughout; a bubble that is cut short
  // counts as well.
  mark_done(game, record._tutorial_mood);
  destroy();
}

bool o_pemma_mood::follow_child() {
  const auto* her = game.first<o_pemma>();
  if (!her || !keeps_mood_bubble(*her)) return false;
  scale = her->scale.y * 1.1 * sf;
  // The first-time hint is left out of this width, so the need's name stays over her and the hint
  // sticks out to the right.
  const double text_width = game.canvas.measure(mood_text_, {.font = f_main, .scale = scale}).x;
  pos = her->pos - Point{text_width / 2 + width() * 1.1 / 2 + 9, 565 * factor * her->scale.y + height() / 2};
  return true;
}

void o_pemma_mood::draw_gui(Canvas& canvas) {
  // At age 0 no update has placed the bubble yet.
  if (bubbles_are_hidden(game) || age_ == 0) return;
  const auto faded_in = [&](double from) { return std::clamp((age_ - from) / fade, 0.0, 1.0); };
  // At age 75 changed is 0.5, so both faces are drawn at half strength; at 140 whole is 0.5 and
  // the new face is half gone.
  const double whole = faded_in(0) - faded_in(fade_out_begins);
  const double changed = faded_in(change_begins);
  // A band doubles as the frame number of its face, so the values of MoodBand must match the order
  // of the picture's frames.
  canvas.draw(picture, pos, {.frame = old_face_, .scale = scale, .alpha = whole * (1 - changed)});
  canvas.draw(picture, pos, {.frame = new_face_, .scale = scale, .alpha = whole * changed});
  draw_label(canvas, whole);
}

void o_pemma_mood::draw_label(Canvas& canvas, double opacity) const {
  const double size = scale.y * 1.1;
  const double margin = 4 * size;
  const bool first_time = !record._tutorial_mood;
  TextStyle style{.font = f_main, .scale = size, .colour = {251, 247, 197}, .alpha = opacity, .align = Align::left};
  const Point at = pos + Point{width() / 2 + 9 * size, 0};
  const Point text = canvas.measure(mood_text_, style);
  const double length = text.x + (first_time ? canvas.measure(first_time_hint, style).x : 0);

  canvas.fill(Box{-margin, -text.y / 2 - margin, length + margin, text.y / 2 + margin} + at,
              {deep_plum, 0.7 * opacity});
  sc_draw_text_with_shadow_color(canvas, mood_text_, at, style, deep_plum, margin);
  if (!first_time) return;
  const Point hint_at = at + Point{text.x, 0};
  style.colour = colour::red;
  sc_draw_text_with_shadow_color(canvas, first_time_hint, hint_at, style, deep_plum, margin);
  // The same words are drawn again in yellow, added to the red, and pulse with hint_glow_.
  style.colour = colour::yellow;
  style.alpha *= hint_glow_.value;
  style.blend = Blend::add;
  canvas.text(first_time_hint, hint_at, style);
}

o_gui_kiss::o_gui_kiss(Game& owner, Point at) : Object(owner, at, s_gui_kiss) {
  scale = 0.35;
  depth = before_the_figures;
}

void o_gui_kiss::update() {
  const auto* her = game.first<o_pemma>();
  // Once set it stays set, so a new kiss does not call this one back to her lips.
  blown_ = blown_ || !her || her->state != pemma_state_kiss;
  if (!blown_) return;
  // Growing from 0.35 to 1 takes 26 steps; the fade comes after that and takes 20 from full
  // opacity.
  if (scale.y < 1) {
    approach(scale.y, 1, 0.025);
    scale.x = scale.y;
  } else if (approach(alpha, 0, 0.05)) {
    destroy();
  }
}

void o_gui_kiss::draw_gui(Canvas& canvas) {
  if (!bubbles_are_hidden(game)) draw_self(canvas);
}

}  // namespace pemma
