/*
 * Shows the result of a finished play, reports it once and moves the coins won into the purse
 * little by little. The panel reads level, score and coins through a reference to the play, which
 * must therefore outlive it. Each `update` flashes, grows, posts and counts in that order, while
 * drawing comes from outside through `sc_draw_gameover_panel`, as the object itself is not
 * visible. If the room is left early, its leaving step uses `coins_counted` to pay the remainder.
 */
#include "minigames/frame/gameover.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/fonts.h"
#include "assets/minigames/frame.h"
#include "characters/hands.h"
#include "core/needs.h"
#include "core/save.h"
#include "core/text.h"
#include "core/veil.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "minigames/frame/gameover_buttons.h"
#include "minigames/frame/games_init.h"
#include "services/analytics.h"
#include "services/leaderboards.h"
#include "ui/dialogs/dialogs.h"
#include "ui/hud/back_button.h"

namespace pemma {
namespace {

constexpr double veil_alpha = 0.8;
constexpr double fun_per_counting_frame = 0.005;
constexpr double frames_between_flashes = 120;
constexpr double widest_time = 224;  ///< design units between the clock and the end of its well

constexpr Colour heading_red{214, 60, 60};
constexpr Colour stage_blue{1, 130, 201};
constexpr Colour label_mint{170, 240, 215};

}  // namespace

o_gameover::o_gameover(Game& owner, const o_games_init& play)
    : Object(owner, owner.room_box().centre()), Blocker(TapGate::result_panel), play_(play) {
  updates_while_paused = true;
  visible = false;
  sc_set_request_reward(game, play.rules.request);
  sc_stop_all_sounds(game);
  ++record.mini_games_played;
}

void o_gameover::created() { create_gameover_buttons(*this); }

void o_gameover::update() {
  flash_buttons();
  grow();
  if (!posted_) post_results();
  count_coins();
}

// A turn counts only when the pulse starts to rise again, so two full flashes pass before each
// pause of 120 frames. The very first flash waits for the 45 frames set in `flash_cooldown_`.
void o_gameover::flash_buttons() {
  if (!flash_cooldown_.due(game) || !flash_.update(game) || !flash_.rising) return;
  if (++flash_turns_ % 2 == 0) flash_cooldown_.start(frames_between_flashes);
}

void o_gameover::grow() {
  // A dialog holds back a panel that is still growing, such as the trophy's from `post_results`.
  // Once the largest scale has been reached, a dialog no longer stops it here.
  if (!motion_.reached_max_scale() && blocked(game, TapGate::dialog)) return;
  if (!motion_.open(game)) return;
  if (points_at_the_way_out()) {
    // The finger comes down onto the panel's close button.
    sc_set_gui_hand(game, at_design(1491, 290), 0.9, pointing_down);
  } else if (achieved_) {
    // Cleared first, so that the cheer sounds once although `update` comes by here every frame.
    achieved_ = false;
    sc_play_sound(game, sd_games_cheer);
  }
}

bool o_gameover::points_at_the_way_out() const {
  // The tutorial's first games have no back button, so a child who cannot read the panel is shown its only way on.
  return !record._tutorial_part2_park || !game.exists<o_gui_exit>();
}

void o_gameover::post_results() {
  posted_ = true;
  const MiniGameRules& rules = play_.rules;
  if (!rules.prize) return;
  // `won` refers into the record, so it must be set before `sc_force_save` writes the record out.
  // A trophy won in an earlier play is not reported again.
  if (bool& won = record._achievement.at(rules.prize->trophy); !won && play_.level >= rules.prize->stage) {
    post_achievement(game, rules.id);
    won = achieved_ = true;
    sc_flurry(game, rules.prize->event);
    sc_create_gui_dialog_external(game, dlg_trophy_earned, {.frame = rules.prize->trophy});
    sc_force_save(game);
  }
  post_score(game, rules.id, play_.game_score);
}

void o_gameover::count_coins() {
  // Once the room is settled, the rest has been paid.
  if (stars_ >= play_.stars || game.curtain.load_next) return;
  // With a step of 2 and 5 coins to go, the frames pay 2, 2 and 1, so the count ends exactly on
  // the play's total.
  const int coins = std::min(rounded(game.step()), play_.stars - stars_);
  stars_ += coins;
  earn(game, coins);
  change_need(game, need_fun, fun_per_counting_frame * game.step());
  if (stars_ == play_.stars) save_now(game, record._stars);
}

void o_gameover::sc_draw_gameover_panel(Canvas& canvas) const {
  const double size = motion_.scale();
  if (size <= 0) return;
  // The veil darkens as the panel grows, and the cap keeps it at 0.8 should the scale pass 1.
  draw_veil(game, canvas, veil_alpha * std::min(size, 1.0));
  canvas.draw(s_gui_gameover_panel, pos, {.scale = size});
  draw_figures(canvas);
  draw_gameover_buttons(game, canvas);
}

void o_gameover::draw_figures(Canvas& canvas) const {
  const double size = motion_.scale();
  const auto spot = [&](Point offset) { return pos + offset * (sf * size); };
  const auto show = [&](Picture shown, Point offset) { canvas.draw(shown, spot(offset), {.scale = size}); };
  const auto write = [&](const auto& text, Point offset, double text_size, Colour ink, Align align = Align::centre) {
    sc_draw_text_with_shadow_color(
        canvas, fmt::to_string(text), spot(offset),
        {.font = f_panel_gameover, .scale = text_size * sf * size, .colour = ink, .align = align},
        offset.y < 0 ? colour::white : deep_plum,  // the upper half of the panel is pale
        4 * sf * size);
  };
  constexpr double upper_row = 35;
  constexpr double lower_row = 218;

  write("GAME OVER", {0, -241}, 1, heading_red);
  write(fmt::format("Stage reached: {}", play_.level), {0, -117}, 0.8, stage_blue);

  show(s_gui_gameover_frame, {-264, upper_row});
  show(s_gui_gameover_coin, {-421, upper_row});
  write(stars_, {-255, upper_row}, 0.9, butter);
  write("Score:", {227, upper_row}, 0.9, label_mint, Align::right);
  write(play_.game_score, {262, upper_row}, 0.8, butter, Align::left);

  show(s_gui_gameover_frame, {-264, lower_row});
  show(s_gui_gameover_clock, {-421, lower_row});
  const std::string time = fmt::format("{} min. {} sec.", play_.seconds_played / 60, play_.seconds_played % 60);
  // The text is measured at scale 1: a width of 448 gives 224 / 448 = 0.5, while a width of 280
  // gives 0.8 and is held at 0.6 below.
  const double fitting = widest_time / canvas.measure(time, {.font = f_panel_gameover}).x;
  write(time, {-237, lower_row}, std::min(0.6, fitting), butter);
  write("Top Score:", {227, lower_row}, 0.9, label_mint, Align::right);
  // `sc_gameover` stores a new best before it creates the panel, so a record score already shows
  // here.
  write(record._high_score.at(play_.rules.id), {262, lower_row}, 0.8, butter, Align::left);
}

void sc_exit_minigame(Game& game) {
  if (const auto destination = game.place().back_to; destination && !blocked(game, TapGate::dialog))
    sc_goto_room(game, *destination);
}

}  // namespace pemma
