/*
 * Shows the opening logo and moves on by itself after a fixed time. The screen waits for the
 * curtain to clear, then starts the jingle and the animation together. The animation runs in three
 * stages, each released by the one before: the logo's frames, the shrinking backdrop and the
 * fading in of the notice. A countdown beside it ends the screen, whatever stage has been reached.
 */
#include "assets/render/logo.h"
#include "assets/flow.h"
#include "assets/fonts.h"
#include "assets/sounds/weather.h"
#include "core/controls/timers.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "render/places.h"

namespace pemma {
namespace {

constexpr double logo_scale = 1.2;
constexpr double frames_on_screen = 520;
constexpr double frames_on_a_touch_laptop = 240;
constexpr double shrinking_frame = 48;
constexpr double badge_scale = 0.475;

/// The first screen: the owner's logo plays to its jingle, its backdrop shrinks to a badge, and the home screen
/// follows.
class o_logo_screen : public Object {
 public:
  explicit o_logo_screen(Game& owner)
      : Object(owner, owner.room_box().centre(), s_corvane_logo),
        time_left_(record._demo2in1 ? frames_on_a_touch_laptop : frames_on_screen) {}

  void update() override {
    if (playing_) {
      animate();
    } else if (game.curtain.cover <= 0) {
      playing_ = true;
      // Loading here may cost time without making the animation stutter.
      game.canvas.prefetch(folder_flow);  // the curtain, while nothing moves yet
      sc_play_sound(game, sd_logo_jingle);
    }
    // Counts from the first update, so time spent waiting for the curtain is taken from the
    // logo's.
    if (time_left_.ran_out(game)) sc_goto_room(game, Room::logo);
  }

  // Everything is drawn in `draw_gui`, the logo included, so this pass is left empty on purpose.
  void draw(Canvas& /*canvas*/) override {}

  void draw_gui(Canvas& canvas) override {
    canvas.fill(game.room_box(), {colour::white, 1, Blend::copy});
    canvas.text(game.settings.read_text("credits", "logo_notice"), {pos.x, game.room_size.y - 145 * sf},
                {.font = f_main,
                 .scale = (game.narrow() ? 0.7 : 0.8) * sf,
                 .colour = colour::black,
                 .alpha = notice_alpha_,
                 .align = Align::top,
                 .wrap_width = game.narrow() ? 1890.0 : 2240.0,
                 .line_distance = 50});
    // Only this layer shrinks, from 1.2 * 1.23 = 1.476 to 1.2 * 0.475 = 0.57; the logo above it
    // keeps its size.
    canvas.draw(s_corvane_logo_large_background, pos - Point{0, 39 * sf}, {.scale = logo_scale * backdrop_scale_});
    canvas.draw(picture, pos - Point{0, 60 * sf}, {.frame = frame, .scale = logo_scale});
  }

 private:
  void animate() {
    // At 0.26 a step, frame 48 is reached in step 185. The backdrop then needs 16 steps from 1.23
    // to 0.475 and the notice 20, about 220 in all, which fits even the shorter time of 240.
    approach(frame, frames() - 1, 0.26);
    // `approach` is true once its target is reached, which holds the notice back until then. The
    // logo needs at least 49 frames, or neither would start.
    if (frame >= shrinking_frame && approach(backdrop_scale_, badge_scale, 0.05)) approach(notice_alpha_, 1, 0.05);
  }

  Countdown time_left_;
  bool playing_ = false;
  double backdrop_scale_ = 1.23;
  double notice_alpha_ = 0;
};

}  // namespace

void add_logo_places(Places& places) {
  places[Room::info].set_up = [](Game& game) {
    // No curtain leads here, behind which it would have been loaded.
    game.canvas.prefetch(folder_render_logo);
    game.create<o_logo_screen>();
  };
}

}  // namespace pemma
