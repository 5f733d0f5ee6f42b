/*
 * Plays her short reactions: the pose, its sound and the state that follows. The two tables hold
 * what differs between simple reactions, and react hands the matching row to a run function, while
 * reactions with extra steps have functions of their own. Work done on entering a pose is kept
 * apart from work repeated on later calls, and a reaction ends through finish or by setting
 * her.state directly. Progress is kept on her, in the frame and the step counters, so a reaction
 * moves on only by being called again while its state lasts.
 */
#include <algorithm>

#include "assets/characters/mom.h"
#include "assets/characters/pemma.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/mom/mom.h"
#include "characters/pemma/behaviour.h"
#include "characters/pemma/mood.h"
#include "characters/surroundings.h"
#include "core/controls/timers.h"
#include "core/save.h"
#include "flow/sound.h"
#include "tutorial/narrator.h"

namespace pemma::behaviour {
namespace {

enum class Voicing {
  once,
  kept,         ///< started again whenever it has ended
  kept_varied,  ///< likewise, taking turns at random with her happy call
};

enum class Play {
  no,
  with_toy,   ///< it counts as playing, so the ball can wait
  watch_toy,  ///< it goes on for as long as a toy is out
};

/// A pose that loops a number of times.
struct Loop {
  PemmaState state;
  Picture pose;
  int loops;
  Sound sound;
  Voicing voicing = Voicing::kept;
  Play play = Play::no;
};

// Rows are found by state, so their order carries no meaning as long as each state appears once. A
// row that stops after the sound, such as the dance, gets Voicing::kept and Play::no.
constexpr auto loops = std::to_array<Loop>({
    {pemma_state_yawn, s_pemma_yawn, 2, sd_yawn, Voicing::once},
    {pemma_state_laugh_long, s_pemma_laugh2, 11, sd_laugh_long, Voicing::once, Play::watch_toy},
    {pemma_state_laugh, s_pemma_laugh, 6, sd_laugh, Voicing::kept, Play::watch_toy},
    {pemma_state_dance, s_pemma_dancing, 6, sd_cute},
    {pemma_state_giggle, s_pemma_giggle, 4, sd_laugh},
    {pemma_state_jump, s_pemma_jump, 4, sd_cute},
    {pemma_state_clap, s_pemma_clap, 5, sd_clap},
    {pemma_state_clap_alt, s_pemma_clap2, 5, sd_clap},
    {pemma_state_think, s_pemma_think2, 5, sd_request},
    {pemma_state_ball_play, s_pemma_ballplay, 5, sd_cute, Voicing::kept, Play::with_toy},
    {pemma_state_play_cute_cat, s_pemma_play_cute_cat, 6, sd_laugh, Voicing::kept_varied, Play::with_toy},
    {pemma_state_play_crocodile, s_pemma_play_crocodile, 6, sd_laugh, Voicing::kept_varied, Play::with_toy},
    {pemma_state_play_doll, s_pemma_play_doll, 6, sd_laugh, Voicing::kept_varied, Play::with_toy},
    {pemma_state_play_penguin, s_pemma_play_penguin, 6, sd_laugh, Voicing::kept_varied, Play::with_toy},
    {pemma_state_play_teddy, s_pemma_play_teddy_bear, 6, sd_laugh, Voicing::kept_varied, Play::with_toy},
});

/// A pose that plays once, with a sound on one of its pictures.
struct Gesture {
  PemmaState state;
  Picture pose;
  // Counted in pictures of the pose, not in steps of the game: the bad breath pose sounds at
  // picture 9.
  double cue_frame;
  Sound sound;
};

constexpr auto gestures = std::to_array<Gesture>({
    {pemma_state_bad_breath, s_pemma_bad_breath, 9, sd_smell},
    {pemma_state_funny_face, s_pemma_funny1, 4, sd_funny_expression},
    {pemma_state_funny_face2, s_pemma_funny2, 2, sd_oh},
});

bool any_playing(const Game& game, std::initializer_list<Sound> sounds) {
  return std::ranges::any_of(sounds, [&](Sound sound) { return game.audio.is_playing(sound); });
}

void keep_voice_going(Game& game, const Loop& loop) {
  if (loop.voicing == Voicing::kept_varied) {
    // Either sound holds back the next pick, so the laugh and the happy call take turns instead of
    // overlapping.
    if (!any_playing(game, {loop.sound, sd_cute})) sc_play_sound(game, game.random.pick({loop.sound, sd_cute}));
  } else if (loop.voicing == Voicing::kept && !(loop.state == pemma_state_jump && game.audio.is_playing(sd_yummy))) {
    // A jump does not get here while sd_yummy is playing, so her praise of the food is heard out
    // before the jump's own sound starts.
    keep_playing(game, loop.sound);
  }
}

/// In the tutorial, her first meal leads on to the toilet.
bool first_meal_is_through(const Game& game) {
  // All four conditions matter: she has been fed, the toilet step is neither done nor already
  // requested, and the narrator has gone.
  const Record& record = game.record;
  return record._tutorial_feed && !record._tutorial_toilet && !record._tutorial_request_toilet &&
         !narrator_is_visible(game);
}

void run(o_pemma& her, const Loop& loop) {
  Game& game = her.game;
  if (her.enter(loop.pose)) {
    // Stopping the old sounds has to come before the next line, or a voice that plays once would
    // be cut off as it starts. Ball play and skip_sound let the earlier sounds run on.
    if (!her.skip_sound && loop.state != pemma_state_ball_play) sc_stop_all_pemma_sounds(game);
    if (loop.voicing == Voicing::once) sc_play_sound(game, loop.sound);
    if (loop.play == Play::with_toy) her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  }
  keep_voice_going(game, loop);
  // The loop count is a minimum for a watch_toy pose: the long laugh lasts at least 11 loops, and
  // does not finish while a PlayingToy exists.
  if (!looped(her, loop.loops) || (loop.play == Play::watch_toy && game.exists<PlayingToy>())) return;
  finish(her);
  // Set after finish so that this state is the one that stands.
  if (loop.state == pemma_state_jump && first_meal_is_through(game)) her.state = pemma_state_needs_toilet;
}

void run(o_pemma& her, const Gesture& gesture) {
  begin(her, gesture.pose);
  cue(her, gesture.cue_frame, gesture.sound);
  if (her.at_last_frame()) finish(her);
}

void sparkle_clean(o_pemma& her) {
  Game& game = her.game;
  // Low quality doubles the interval from 3 to 6, which halves the number of sparks.
  if (!every(game, her.modstep, game.low_quality() ? 6 : 3)) return;
  keep_playing(game, sd_clean);
  // Scatters the spark up to half her width to either side and up to her full height above her
  // position. At 200 by 400 that is -100 to 100 across and -400 to 0 down.
  const Point offset{game.random.real(-0.5, 0.5) * her.width(), -game.random.real(0, 1) * her.height()};
  game.effects.show(Effect::spark, her.pos + offset, game.random.pick({EffectSize::small, EffectSize::medium}));
}

/// In the bedroom she tiptoes back to the bed and along it.
void sneak_away(o_pemma& her) {
  const Game& game = her.game;
  const Point left_end = game.at_factor(831, 990);
  // She moves only during pictures 5 to 11 of the hiding pose, and stands still before and after.
  if (game.room() != Room::bedroom || her.frame < 5 || her.frame > 11) return;
  if (her.pos.x < left_end.x || her.pos.x > game.at_factor(1629, 990).x) return;
  const double unit = sf * her.scale.y;
  // A larger y is nearer the front of the room. This is taken before she moves, so the step that
  // brings her to the bed's line still uses the slow sideways speed.
  const bool before_bed = her.pos.y > left_end.y;
  if (before_bed) game.approach(her.pos.y, left_end.y, 4 * unit);
  // Sideways she makes 2 units while still closing in and 6 along the bed. Starting 10 units in
  // front, she needs three steps (4, 4, 2) and drifts 6 units to the left meanwhile.
  game.approach(her.pos.x, left_end.x, (before_bed ? 2 : 6) * unit);
  her.place_at(her.pos);
}

/// Plays a pose to its end, and from one of its pictures back to the start; then she is happy.
void sit_down_and_get_up(o_pemma& her, double back_from) {
  // The direction of play serves as the memory of which half she is in, so no extra flag is
  // needed.
  if (runs_forwards(her)) {
    if (her.at_last_frame()) turn_at(her, back_from, -1);
  } else if (her.frame <= 1) {
    sc_stop_all_pemma_sounds(her.game);
    her.state = pemma_state_happy;
  }
}

}  // namespace

void react(o_pemma& her) {
  for (const Loop& loop : loops)
    if (loop.state == her.state) return run(her, loop);
  for (const Gesture& gesture : gestures)
    if (gesture.state == her.state) return run(her, gesture);
}

void happy(o_pemma& her) {
  Game& game = her.game;
  // The pose is entered before the sounds are checked, so a greeting or a yummy that is still
  // playing suppresses only the new call, not the pose.
  if (her.enter(s_pemma_stand_happy) && !any_playing(game, {sd_yummy, sd_hi, sd_mmm})) {
    sc_stop_all_pemma_sounds(game);
    sc_play_sound(game, sd_cute);
  }
  if (her.record._bathed && game.room() == Room::bathroom) sparkle_clean(her);
  if (!every(game, her.state_steps, 186)) return;
  // Reads and clears the flag in one go, so Mom remarks once per bath and the sparkling above
  // stops with it.
  if (std::exchange(her.record._bathed, false))
    sc_set_mom_stats(game, game.random.pick({sd_she_is_feeling_relaxed, sd_thank_she_liked}));
  // While a toy is out she stays happy, and this is tried again when the step counter next comes
  // round.
  if (!game.exists<PlayingToy>()) finish(her);
}

void kiss(o_pemma& her) {
  begin(her, s_pemma_kiss_screen, sd_kiss);
  // The exchange stands last on purpose: it marks the cue as given only once picture 5 is reached
  // and no other o_gui_kiss exists. Placed earlier, it would use up the cue too soon.
  if (her.frame >= 5 && !her.game.exists<o_gui_kiss>() && !std::exchange(her.cue_given, true))
    her.game.create<o_gui_kiss>(her.pos - Point{0, 209 * sf * her.scale.y});
  if (her.at_last_frame()) finish(her);
}

void peekaboo(o_pemma& her) {
  Record& record = her.record;
  begin(her, s_pemma_hide, sd_pemma_peekaboo);
  sneak_away(her);
  if (!her.at_last_frame()) return;
  sc_stop_all_pemma_sounds(her.game);
  her.state = pemma_state_laugh;
  // Outside this one tutorial step, peekaboo ends in the laugh set above.
  if (!record._tutorial_pemma_touch || record._tutorial_boo) return;
  her.state = pemma_state_needs_toilet;
  // Drops her fun sharply, from 1 to 0.1 for example. It happens once, because the step is marked
  // done just below and the test above then returns early.
  record._mood[need_fun].percentage_remaining -= 0.9;
  mark_done(her.game, record._tutorial_boo);
  remove_hands(her.game, hand_touch_pemma);
  sc_create_tutorial(her.game, tut_happiness, 1);
}

void afraid(o_pemma& her) {
  begin(her, s_pemma_afraid, sd_afraid);
  if (!her.at_last_frame()) return;
  // Holds the last picture, so that the wait of 60 steps below is spent in it.
  her.animation_speed = 0;
  if (every(her.game, her.state_steps, 60)) finish(her);
}

void sad(o_pemma& her) {
  // her.steps is shared with other states, such as the toilet, so it must start from 0 here for
  // the full 160 steps of sobbing.
  if (her.enter(s_pemma_sad)) her.steps = 0;
  keep_playing(her.game, sd_sob);
  if (every(her.game, her.steps, 160)) finish(her);
}

void puzzle(o_pemma& her) {
  if (her.enter(s_bedroom_puzzle_pemma)) her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  cue(her, 2, sd_saying_no);
  // She gets up from picture 5 rather than from the end, whereas the cubes play back from their
  // last picture.
  sit_down_and_get_up(her, 5);
}

void abc_cubes(o_pemma& her) {
  if (her.enter(s_bedroom_abc_pemma)) {
    her.ballplay_cooldown = o_pemma::frames_between_ball_games;
    sc_play_sound(her.game, her.game.random.pick({sd_cute, sd_laugh}));
  }
  sit_down_and_get_up(her, her.frames() - 1);
}

}  // namespace pemma::behaviour
