/*
 * Shows a word of praise with a cheer and a white flash. The size drives the stages: above 1 the
 * word shakes and shrinks, at 1 it waits for stay_, and then it spins down to nothing and is
 * destroyed.
 */
#include "minigames/basketball/praise.h"

#include "assets/fonts.h"
#include "assets/minigames/frame.h"
#include "core/text.h"
#include "flow/sound.h"

namespace pemma {

o_basketball_score::o_basketball_score(Game& owner)
    : Object(owner, owner.room_box().centre() - Point{0, 200 * factor}),
      text_(owner.random.pick({"NICE!", "PERFECT!", "AWESOME!", "GREAT!", "AMAZING!", "WELL DONE!", "EXCELLENT!"})) {
  sc_play_sound(game, sd_games_cheer);
}

void o_basketball_score::update() {
  approach(flash_, 0, 0.05);
  if (size_ > 1) {
    // From 2.5 to 1 takes 30 normal steps; the last one sets the angle to 0, so the word rests
    // upright.
    angle = approach(size_, 1, 0.05) ? 0 : game.random.whole(-10, 10);
  } else if (stay_.due(game)) {
    // Shrinking takes 20 normal steps, so the word turns by about 300 degrees.
    angle += 15 * game.step();
    if (approach(size_, 0, 0.05)) destroy();
  }
}

void o_basketball_score::draw_gui(Canvas& canvas) {
  if (flash_ > 0 && !game.low_quality()) canvas.fill(game.room_box(), {colour::white, flash_});
  const TextStyle style{.font = f_main, .scale = size_ * 1.1 * sf, .colour = cream, .angle = angle};
  draw_text_rim(canvas, text_, pos, style, deep_plum, 5 * sf * size_);
  sc_draw_text_with_shadow_color(canvas, text_, pos, style);
}

}  // namespace pemma
