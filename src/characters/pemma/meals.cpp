/*
 * Plays her meals. eat, eat_big and drink work through their animations frame by frame; the first
 * frame, told by enter, calls tuck_in once to charge hygiene, put off the ball game and check the
 * hunger mood. Bites reach the meal on the table through meal_of, and all three ways end in a jump
 * for joy.
 */
#include "assets/characters/pemma.h"
#include "characters/pemma/behaviour.h"
#include "characters/pemma/mood.h"
#include "characters/surroundings.h"
#include "flow/sound.h"

namespace pemma::behaviour {
namespace {

Sound chewing(Game& game) { return game.random.pick({sd_chew1, sd_chew2, sd_chew3}); }

TableMeal* meal_of(const o_pemma& her) { return her.eat_table_food ? her.game.first<TableMeal>() : nullptr; }

/// `mess` is how much of her hygiene it costs.
void tuck_in(o_pemma& her, Sound sound, double mess) {
  Record::Mood& hygiene = her.record._mood[need_hygiene];
  if (hygiene.level > 0) hygiene.percentage_remaining -= mess;
  her.ballplay_cooldown = o_pemma::frames_between_ball_games;
  sc_pemma_check_mood(her, need_hunger, "Hunger");
  sc_stop_all_pemma_sounds(her.game);
  sc_play_sound(her.game, sound);
}

void bite(o_pemma& her) {
  if (TableMeal* meal = meal_of(her)) meal->take_bite();
  sc_play_sound(her.game, sd_chew1);
}

void jump_for_joy(o_pemma& her) {
  // The silencing comes first, or it would cut off the new sound too.
  sc_stop_all_pemma_sounds(her.game);
  sc_play_sound(her.game, sd_yummy);
  her.skip_sound = true;
  her.state = pemma_state_jump;
}

void finish_eating(o_pemma& her) {
  // Once eat_table_food is cleared meal_of gives null, so the meal is finished first.
  if (TableMeal* meal = meal_of(her)) meal->finish_meal();
  her.eat_table_food = false;
  jump_for_joy(her);
}

}  // namespace

void eat(o_pemma& her) {
  constexpr int extra_chews = 4;
  if (her.enter(s_pemma_eat)) tuck_in(her, chewing(her.game), 0);
  // From frame 13 she goes back to 1 four times, with a bite each time; the fifth pass runs on to
  // the last frame.
  if (her.animation_count < extra_chews && her.frame >= 13) {
    her.frame = 1;
    ++her.animation_count;
    bite(her);
  }
  if (her.at_last_frame()) finish_eating(her);
}

void eat_big(o_pemma& her) {
  if (her.enter(s_pemma_eat2)) tuck_in(her, chewing(her.game), 0.25);
  if (her.frame >= 2 && !std::exchange(her.cue_given, true)) {
    sc_stop_all_pemma_sounds(her.game);
    bite(her);
  }
  if (looped(her, 6)) finish_eating(her);
}

void drink(o_pemma& her) {
  constexpr int turns = 4;
  constexpr double glass_lowered = 4;
  constexpr double glass_raised = 11;
  if (her.enter(s_pemma_drink)) tuck_in(her, {}, 0.15);
  if (her.frame <= 7.33) cue(her, 3, sd_slurp);

  // The frames run up to 11, back to 4, up to 11 and back to 4; after these four turns the
  // animation passes 11 and plays to its end.
  if (runs_forwards(her) && her.frame >= glass_raised && her.animation_count < turns) {
    ++her.animation_count;
    turn_at(her, glass_raised, -1);
  } else if (!runs_forwards(her) && her.frame <= glass_lowered) {
    ++her.animation_count;
    turn_at(her, glass_lowered, 1);
    sc_play_sound(her.game, sd_slurp);
  }
  if (her.at_last_frame()) jump_for_joy(her);
}

}  // namespace pemma::behaviour
