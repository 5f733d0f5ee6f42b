/*
 * Shows two short-lived screens, a still card and a clip, and lets each destroy itself when its
 * time is over. The clip keeps just one counter, and the dancer's step, the lights, the notes and
 * the coin are all computed from it while drawing, so they cannot drift apart. Because the clip is
 * gone once it ends, its mere existence answers whether it is playing.
 */
#include <array>
#include <cmath>

#include "assets/characters/cat.h"
#include "assets/characters/pemma.h"
#include "assets/services/screens.h"
#include "core/sound.h"
#include "services/screens/screen.h"

namespace pemma {
namespace {

/// A postcard from Pemma, which stands on the closed curtain for as long as that waits for an ad.
class o_ad_card : public ServiceScreen {
 public:
  using ServiceScreen::ServiceScreen;

  void update() override {
    if (game.curtain.load_next) destroy();
  }
  void draw_gui(Canvas& canvas) override { canvas.draw(s_ad_card, pos); }
};

/// Five seconds of Pemma dancing on a little stage, while a coin rolls along its edge.
class o_reward_clip : public ServiceScreen {
 public:
  explicit o_reward_clip(Game& owner) : ServiceScreen(owner) { sc_play_sound(game, sd_clip_dance); }

  void update() override {
    if (approach(played_, length, 1)) destroy();
  }

  void draw_gui(Canvas& canvas) override {
    dim_the_game(canvas, 1);
    canvas.draw(s_clip_stage, pos);
    draw_lights(canvas);
    canvas.draw(s_cat_tap, at(-330, 176), {.frame = bars() * game.library.frames(s_cat_tap), .scale = 1.5});
    draw_dancer(canvas);
    draw_notes(canvas);
    draw_progress(canvas);
  }

 private:
  static constexpr double length = 5 * Global::fs;
  /// One for each bar of the tune, which has five.
  static constexpr std::array steps{s_pemma_dancing, s_pemma_dancing, s_pemma_clap2, s_pemma_dancing, s_pemma_jump};

  Point at(double x, double y) const { return pos + Point{x, y} * sf; }
  // The whole part is the bar, the fraction the way through it: halfway through the clip this is
  // 2.5.
  double bars() const { return played_ / length * steps.size(); }

  void draw_lights(Canvas& canvas) const {
    // Half a turn for each bar swings the beams to one side in one bar and to the other in the
    // next. Both get the same sweep, so they move in parallel.
    const double sweep = polar(9, bars() * 180).y;
    for (const double side : {-1.0, 1.0}) canvas.draw(s_clip_beam, at(side * 300, -290), {.angle = -side * 27 + sweep});
    canvas.draw(s_clip_curtains, pos);
  }

  void draw_dancer(Canvas& canvas) const {
    double bar = 0;
    const double share = std::modf(bars(), &bar);
    // at() throws past the last step, so bars() has to be below 5 here.
    const Picture step = steps.at(static_cast<std::size_t>(bar));
    canvas.draw(step, at(0, 250), {.frame = share * (game.library.frames(step) - 1), .scale = 1.2});
  }

  void draw_notes(Canvas& canvas) const {
    for (int note = 0; note < 3; ++note) {
      // A climb takes two bars, and the notes are a third of a climb apart: at bar 1 they have
      // risen 0.5, 0.83 and 0.17.
      const double risen = std::fmod(bars() / 2 + note / 3.0, 1);
      const double sway = polar(1, 360 * risen + 120 * note).y;
      canvas.draw(s_clip_note, at(330 + 45 * sway, 110 - 160 * risen),
                  {.frame = note, .angle = 15 * sway, .alpha = 4 * std::min(risen, 1 - risen)});
    }
  }

  void draw_progress(Canvas& canvas) const {
    const double share = played_ / length;
    const Box& track = game.library.box(s_clip_progress);
    const Point start = at(0, 368) + track.top_left();
    // The bar is cut off at the share played, and the coin sits on the cut, making three full
    // turns in all.
    canvas.draw_part(s_clip_progress, {0, 0, track.width() * share, track.height()}, start);
    canvas.draw(s_clip_coin, start + Point{track.width() * share, track.height() / 2}, {.angle = -1080 * share});
  }

  double played_ = 0;
};

}  // namespace

void show_ad_card(Game& game) { game.create<o_ad_card>(); }
void show_reward_clip(Game& game) { game.create<o_reward_clip>(); }
bool reward_clip_is_playing(const Game& game) { return game.exists<o_reward_clip>(); }

}  // namespace pemma
