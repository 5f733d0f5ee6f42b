/*
 * Animates and draws the coin box, the energy box and the level bar. Beyond its heart particles
 * the object keeps its state in the game's record: a counter is set there, and animate() or
 * sparkle() runs it down. The drawing methods are const and read scales, alphas and amounts from
 * the same record. Positions are given in the design space and converted with at_design, while
 * sizes are multiplied by sf.
 */
#include "ui/hud/top_bar.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/ui/hud.h"
#include "core/controls/tap_gate.h"
#include "core/text.h"
#include "ui/bag/energy_potion.h"
#include "ui/hud/cauldron.h"
#include "ui/hud/gauge.h"
#include "ui/hud/hud.h"
#include "ui/hud/plus_signs.h"

namespace pemma {
namespace {

// In the design space.
constexpr Point coin_box{703, 50};
constexpr Point energy_box{939, 50};
constexpr Point coin_number{704, 50};
constexpr Point energy_number{946, 50};
constexpr double room_for_number = 88;  // between a plus sign and its icon
constexpr double number_size = 1.15;

constexpr Colour hud_text_color{253, 124, 0};
constexpr Colour heart_outline{156, 37, 69};

constexpr ParticleKind heart{.picture = s_level_heart,
                             .scale = 1.7 * sf,
                             .size = {0.1, 0.15, 0.005, 0.005},
                             .speed = {1 * sf, 2 * sf},
                             .direction = {0, 360},
                             .alpha = {0.8, 1, 0},
                             .life = {33, 43}};

/// An icon stays swollen for as long as its counter runs.
double swell(const Game& game, double& frames_left) { return game.approach(frames_left, 0, 1) ? 1 : 1.1; }

}  // namespace

o_top_bar::o_top_bar(Game& owner) : Object(owner), heart_particles_(owner, heart) {
  persistent = true;
  // The HUD draws the bar by explicit calls, in its own order among the other parts.
  visible = false;
}

void o_top_bar::animate() {
  record.coins_icon_scale = swell(game, record.coins_icon_scale_steps);
  record.heart_icon_scale = swell(game, record.heart_icon_scale_steps);
  update_plus_signs(game);
  // Nine steps of 0.1 lead from 1 down to 0.1, and everything drawn with gui_alpha fades together.
  approach(record.gui_alpha, blocked(game, TapGate::narrator) ? 0.1 : 1, 0.1);
  // The alpha swings between 0 and 0.3 and turns round at each end, so one way takes about thirty
  // calls.
  if (approach(record.energy_icon_alpha, record.energy_icon_alpha_dir > 0 ? 0.3 : 0, 0.01))
    record.energy_icon_alpha_dir = -record.energy_icon_alpha_dir;
}

// It lasts for five swings of a value that is not itself shown.
void o_top_bar::sparkle() {
  constexpr int last_turn = 4;
  if (record.exp_turns < 0) return;

  Random& random = game.random;
  // Keeps the hearts off the centre: 20 to 40 sideways and 15 to 30 up or down, with the side
  // picked at random.
  const auto either_side = [&](int near, int far) { return random.pick({-1, 1}) * random.whole(near, far) * factor; };
  const Point centre = game.at_design(hud_heart_spot);
  heart_particles_.emit(centre + Point{either_side(20, 40), either_side(15, 30)});
  const Point reach = game.library.box(s_level_heart).size() * (sf / 2);
  game.effects.show(Effect::spark, centre + Point{random.real(-reach.x, reach.x), random.real(-reach.y, reach.y)});

  // A swing is over when exp_scale arrives at 1.1 or 1. Turns 0 to 3 then reverse the direction,
  // and turn 4 ends the sparkle.
  if (!approach(record.exp_scale, record.exp_dir > 0 ? 1.1 : 1, 0.01)) return;
  if (record.exp_turns < last_turn) {
    ++record.exp_turns;
    record.exp_dir = -record.exp_dir;
  } else {
    // A turn count of -1 switches the sparkle off. The direction of -1 makes the next one start
    // downwards, from the 1.1 that cheer_level_heart sets.
    record.exp_turns = record.exp_dir = -1;
    record.exp_scale = 1;
  }
}

bool o_top_bar::covers(Point point) const {
  const auto box_at = [&](Point spot) { return placed(game.library.box(s_hud_gui), game.at_design(spot), sf, 0); };
  return box_at(coin_box).contains(point) || box_at(energy_box).contains(point);
}

void o_top_bar::draw_boxes(Canvas& canvas) const {
  draw_level(canvas);
  draw_coins(canvas);
  draw_energy(canvas);
}

// Until its panel has been seen, a new level shows as the old one's full bar.
void o_top_bar::draw_level(Canvas& canvas) const {
  const bool celebrating = blocked(game, TapGate::level_up);
  draw_icon(canvas, s_hud_levelbar, {1082, 8});
  // The bar is full once experience_bar equals the level number, and draw_fill cuts off anything
  // beyond.
  draw_fill(game, canvas, s_hud_levelbar_filled, celebrating ? 1 : record.experience_bar / record._pemma_level,
            at_design(1092, 17), {.scale = sf, .alpha = record.gui_alpha});
  draw_icon(canvas, s_level_heart, hud_heart_spot, record.heart_icon_scale);
  sc_draw_text_with_shadow_color(
      canvas, std::to_string(record._pemma_level - (celebrating ? 1 : 0)), game.at_design(hud_heart_spot),
      {.font = f_main, .scale = number_size * record.heart_icon_scale * sf, .alpha = record.gui_alpha}, heart_outline,
      3 * sf);
}

void o_top_bar::draw_coins(Canvas& canvas) const {
  draw_icon(canvas, s_hud_gui, coin_box);
  // Drawn at this point, the cauldron lies over the box but under the sign, the number and the
  // coin.
  draw_cauldron(game, canvas);
  draw_plus_sign(game, canvas, Plus::coins);
  draw_count(canvas, record._stars, coin_number, hud_text_color);
  draw_icon(canvas, s_hud_coin, hud_coin_spot, record.coins_icon_scale);
}

void o_top_bar::draw_energy(Canvas& canvas) const {
  draw_icon(canvas, s_hud_gui, energy_box);
  draw_plus_sign(game, canvas, Plus::energy);
  // The puffs of both signs wait until here, after the second box, so that neither box covers
  // them.
  draw_plus_puffs(game, canvas);
  // Three cases: the energy while she can play, the countdown when she cannot, and a plain red 0
  // for that before the tutorial is finished.
  if (record._can_play) {
    draw_icon(canvas, s_hud_energy, {1031, 50});
    draw_count(canvas, record._energy_amount, energy_number, hud_text_color);
  } else if (game.tutorial_finished()) {
    const double size = record.energy_alpha_steps >= 30 ? 1.2 : 1;
    draw_number(canvas, refill_countdown_text(record), energy_number, 0.8 * size, colour::red);
    sc_draw_gui_energy_potion(game, canvas);
  } else {
    draw_count(canvas, 0, energy_number, colour::red);
  }
}

void o_top_bar::draw_icon(Canvas& canvas, Picture shown, Point design_spot, double size) const {
  canvas.draw(shown, game.at_design(design_spot), {.scale = size * sf, .alpha = record.gui_alpha});
}

void o_top_bar::draw_count(Canvas& canvas, int count, Point design_spot, Colour colour) const {
  const std::string text = std::to_string(count);
  // A text 110 wide gets 88 / 110 = 0.8, while one 44 wide would get 2 and is held to 1.15. A
  // number has at least one digit, so there is a width to divide by.
  const double fitting_size = room_for_number / canvas.measure(text, {.font = f_main}).x;
  draw_number(canvas, text, design_spot, std::min(number_size, fitting_size), colour);
}

// On the boxes' cream a shadow would only blur the figures.
void o_top_bar::draw_number(Canvas& canvas, const std::string& text, Point design_spot, double size,
                            Colour colour) const {
  canvas.text(text, game.at_design(design_spot),
              {.font = f_main, .scale = size * sf, .colour = colour, .alpha = record.gui_alpha});
}

std::string refill_countdown_text(const Record& record) {
  // An _energy_refresh of 0 leaves the whole timer and one at the maximum leaves nothing; beyond
  // it the share turns negative, which minutes_and_seconds shows as 00:00.
  const double share_left = 1 - record._energy_refresh / Record::_max_energy;
  return minutes_and_seconds(rounded(share_left * Record::_energy_timer * seconds_per_minute));
}

}  // namespace pemma
