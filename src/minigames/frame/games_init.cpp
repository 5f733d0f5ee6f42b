/*
 * Carries a mini game from its start to its payout. The room's set-up step creates the derived
 * game, and the frame's `created` and `update` call back into its `set_up` and `run_rules`. When
 * the shown time is gone, `sc_gameover` stores a new best and opens the result panel; on leaving
 * the room, `settle_mini_game` pays what the panel has not. Coins won are first only counted in
 * `stars`, from which both of them pay.
 */
#include "minigames/frame/games_init.h"

#include <algorithm>

#include "assets/sounds.h"
#include "core/controls/timers.h"
#include "core/save.h"
#include "economy/coins.h"
#include "flow/sound.h"
#include "minigames/frame/gameover.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double frames_between_praises = 300;
constexpr double coin_pulse_frames = 6;
constexpr double experience_per_stage = 0.01 * 1.1;

constexpr std::array general_praise{sd_amazing};

/// Pays the coins that the result panel has not, and books the experience.
void settle_mini_game(Game& game) {
  const auto* play = game.first<o_games_init>();
  if (!play) return;
  Record& record = game.record;
  if (const auto* results = game.first<o_gameover>()) {
    // With 10 stars and 4 counted, 6 are still due. If `intro_request` names this game the stars
    // count twice, and 2 * 10 - 4 = 16 are paid.
    const int times = record.intro_request == play->rules.id ? 2 : 1;
    earn(game, play->stars * times - results->coins_counted());
  } else {
    earn(game, play->stars);
  }
  // The experience is assigned, not added: level 5 with weight 1 at `_pemma_level` 3 books 5 *
  // 0.011 * 3 = 0.165. A play without a score leaves the former value.
  if (play->game_score > 0)
    record.activity_exp = play->level * play->rules.experience * experience_per_stage * record._pemma_level;
}

void draw_result_panel(Game& game, Canvas& canvas) {
  if (const auto* results = game.first<o_gameover>()) results->sc_draw_gameover_panel(canvas);
}

}  // namespace

o_games_init::o_games_init(Game& owner, const MiniGameRules& game_rules)
    : Object(owner), rules(game_rules), timer(game_rules.full_time) {
  game.random.reseed();
  record.mini_game = rules.id;
  if (!rules.event.empty()) sc_flurry(game, rules.event);
}

// This cannot move into the constructor, where the derived game does not exist yet and `set_up` is
// still pure.
void o_games_init::created() { set_up(); }

void o_games_init::update() {
  if (game_started) run_play_clock();
  run_rules();
  // Comes after the rules, which ease the shown time. It can hold for more than one frame, and
  // `sc_gameover` turns away the repeats.
  if (timer.ran_out()) sc_gameover();
}

void o_games_init::run_play_clock() {
  if (every(game, time_count_, Global::fs)) ++seconds_played;
  approach(continuous_right_goals_steps_, frames_between_praises, 1);
}

MiniGameGauges::Reading o_games_init::gauges() const {
  return {.time_shown = timer.shown,
          .time_full = timer.full,
          .time_actual = timer.left,
          .fill = progress.shown / progress.goal,
          .flash = progress.done - progress.shown,
          .stage = level};
}

void o_games_init::sc_games_add_coins(int coins) {
  stars += coins;
  record.coins_earned += coins;
  record.coins_icon_scale_steps = coin_pulse_frames;
}

void o_games_init::add_score(int points) { game_score = std::max(game_score + points, 0); }

void o_games_init::next_stage() {
  ++level;
  sc_play_sound(game, sd_stage_up);
}

void o_games_init::sc_games_check_amazing_sound() {
  ++continuous_right_goals;
  // With a streak of 5, a fifth goal only 200 frames after the last reset earns nothing, but the
  // count stays, so the first goal after 300 frames is praised.
  if (continuous_right_goals_steps_ < frames_between_praises || continuous_right_goals < rules.streak) return;
  sc_games_reset_continuous_goals();
  say_one_of(game, rules.praise.empty() ? general_praise : rules.praise);
}

void o_games_init::sc_games_reset_continuous_goals() {
  continuous_right_goals = 0;
  continuous_right_goals_steps_ = 0;
}

void o_games_init::sc_gameover() {
  // A game that was given up has been paid already, and must not end again while the next room loads.
  if (game.exists<o_gameover>() || game.curtain.load_next) return;
  if (int& best = record._high_score.at(rules.id); game_score > best) {
    best = game_score;
    save_now(game, best);
  }
  game.create<o_gameover>(*this);
}

void say_one_of(Game& game, std::span<const Sound> lines) {
  for (const Sound line : lines) sc_stop_sound(game, line);
  sc_play_sound(game, game.random.pick(lines));
}

Place mini_game_place(Folder own_folder, Room back_to, Place::Step set_up) {
  std::vector voices{sd_amazing, sd_we_goaled, sd_awesome};
  voices.insert(voices.end(), short_praises.begin(), short_praises.end());
  voices.insert(voices.end(), slip_lines.begin(), slip_lines.end());
  return {.folders = {folder_minigames_frame, own_folder},
          .back_to = back_to,
          .voices = voices,
          .set_up = set_up,
          .leave = settle_mini_game,
          .panel = draw_result_panel};
}

}  // namespace pemma
