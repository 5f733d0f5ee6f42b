/*
 * Runs one frame of the child's behaviour: it looks up the step for her state and calls it between
 * the upkeep that all states share. The upkeep before the step settles path, speed, sparkle and
 * cooldowns, so a step may override them for the frame; the mirroring is put right afterwards. The
 * helpers at the end are what the steps are built from: begin enters a pose, cue and looped follow
 * its passes, and finish returns her to idle. They share her frame, cue flag and loop count.
 */
#include "characters/pemma/behaviour.h"

#include <algorithm>
#include <cmath>

#include "assets/characters/pemma.h"
#include "assets/sounds.h"
#include "flow/sound.h"

namespace pemma {
namespace {

struct StateRule {
  PemmaState state;
  void (*step)(o_pemma&);
  // Without this, a backward speed is turned forwards again before the next step.
  bool swings = false;  ///< its pose also plays backwards
};

// Every other state is a row of the reactions' tables.
constexpr auto state_rules = std::to_array<StateRule>({
    {pemma_state_idle, behaviour::idle},
    {pemma_state_walk, behaviour::sc_walk_around_pemma},
    {pemma_state_request, behaviour::request, true},
    {pemma_state_tutorial_request, behaviour::tutorial_request, true},
    {pemma_state_says_no, behaviour::says_no},
    {pemma_state_hungry, behaviour::hungry},
    {pemma_state_needs_toilet, behaviour::needs_toilet},
    {pemma_state_eat, behaviour::eat},
    {pemma_state_eat_big, behaviour::eat_big},
    {pemma_state_drink, behaviour::drink, true},
    {pemma_state_asleep, behaviour::asleep},
    {pemma_state_waking, behaviour::waking},
    {pemma_state_on_toilet, behaviour::on_toilet},
    {pemma_state_toilet_done, behaviour::toilet_done},
    {pemma_state_happy, behaviour::happy},
    {pemma_state_kiss, behaviour::kiss},
    {pemma_state_peekaboo, behaviour::peekaboo},
    {pemma_state_afraid, behaviour::afraid},
    {pemma_state_sad, behaviour::sad},
    {pemma_state_puzzle, behaviour::puzzle, true},
    {pemma_state_abc_cubes, behaviour::abc_cubes, true},
});

// A state without a row, such as pemma_state_yawn, goes to react. The rule is returned by value
// because the fallback is made on the spot.
StateRule rule_of(PemmaState state) {
  const auto* rule = std::ranges::find(state_rules, state, &StateRule::state);
  return rule == state_rules.end() ? StateRule{state, behaviour::react} : *rule;
}

void raise_refill_sparkle(o_pemma& her) {
  o_pemma::RefillSparkle& sparkle = her.refill;
  // Leaving the happy state drops the sparkle at once, so none is left over for the next time.
  if (her.state != pemma_state_happy) sparkle = {};
  if (sparkle.alpha <= 0) return;
  const double unit = sf * her.scale.y;
  her.game.approach(sparkle.scale, her.scale.y, 0.05);
  her.game.approach(sparkle.y, her.pos.y - her.height() + 12 * unit, 3 * unit);
  // It rises 3 units a step and, from 62 units above her feet on, fades by 0.025 a step, 40 steps
  // from full strength.
  if (sparkle.y <= her.pos.y - 62 * unit) her.game.approach(sparkle.alpha, 0, 0.025);
}

void cool_down(o_pemma& her) {
  her.game.approach(her.ballplay_cooldown, 0, 1);
  // In any other state the candy cooldown stands still, while the one for ball play runs on in all
  // of them.
  if (is_one_of(her.state, {pemma_state_idle, pemma_state_happy, pemma_state_yawn, pemma_state_tutorial_request,
                            pemma_state_bad_breath, pemma_state_hungry}))
    her.game.approach(her.request_candy_cooldown, 0, 1);
}

}  // namespace

void sc_pemma_behavior(o_pemma& her) {
  if (her.disabled) return;
  // Comes before the rule is looked up, since a tap here can change her state.
  behaviour::await_tickle(her);
  const StateRule rule = rule_of(her.state);
  if (her.state != pemma_state_walk) her.stop_path();
  if (her.state != pemma_state_jump) her.skip_sound = false;
  // Restores the normal speed each frame and keeps the direction only for swinging poses. A step
  // that wants her to stand still has to set the speed to 0 every frame.
  her.animation_speed = rule.swings && her.animation_speed < 0 ? -o_pemma::pose_speed : o_pemma::pose_speed;
  raise_refill_sparkle(her);
  cool_down(her);

  rule.step(her);
  // Only the walk may be mirrored. This is checked after the step, which may just have taken her
  // out of it.
  if (her.picture != s_pemma_walk) her.scale.x = std::abs(her.scale.x);
}

// begin and finish rely on this list: a sound of hers that is missing here plays on into her next
// pose.
void sc_stop_all_pemma_sounds(Game& game) {
  for (const Sound sound : {sd_snoring_pemma,
                            sd_yawn,
                            sd_afraid,
                            sd_smell,
                            sd_saying_no,
                            sd_clap,
                            sd_cute,
                            sd_tensed,
                            sd_sob,
                            sd_laugh,
                            sd_laugh_long,
                            sd_request,
                            sd_pemma_peekaboo,
                            sd_funny_expression,
                            sd_oh,
                            sd_kiss,
                            sd_aaa_aaa,
                            sd_yummy,
                            sd_chew1,
                            sd_chew2,
                            sd_chew3,
                            sd_hi,
                            sd_mmm})
    sc_stop_sound(game, sound);
}

namespace behaviour {

bool begin(o_pemma& her, Picture pose, Sound sound) {
  if (!her.enter(pose)) return false;
  // The old sounds stop first, since the new one may be on the same list. A pose begun without a
  // sound still silences the last one.
  sc_stop_all_pemma_sounds(her.game);
  sc_play_sound(her.game, sound);
  return true;
}

void finish(o_pemma& her) {
  sc_stop_all_pemma_sounds(her.game);
  her.stand();
}

bool looped(o_pemma& her, int loops) {
  if (!her.at_last_frame()) return false;
  her.frame = 0;
  her.cue_given = false;
  // With loops at 3, the first two passes return false; the third returns true and clears the
  // count for the next use. Clearing the cue flag above lets the sound play again on each pass.
  if (++her.animation_count < loops) return false;
  her.animation_count = 0;
  return true;
}

void cue(o_pemma& her, double from_frame, Sound sound) {
  // While the sound is still playing the cue is not marked as given, so it is tried again on later
  // frames of the pass.
  if (her.cue_given || her.frame < from_frame || her.game.audio.is_playing(sound)) return;
  her.cue_given = true;
  sc_play_sound(her.game, sound);
}

// A backward direction lasts beyond this frame only in states marked as swinging.
void turn_at(o_pemma& her, double frame, int direction) {
  her.frame = frame;
  her.animation_speed = direction * o_pemma::pose_speed;
}

}  // namespace behaviour
}  // namespace pemma
