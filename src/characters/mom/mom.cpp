/*
 * Decides when mom drops in, and where and with what line, and runs the visit itself. The
 * countdown ends in a reminder that fits the child's current wish; that reminder and lines asked
 * for by other code go through sc_set_mom_stats, which finds the room's spot, and sc_spawn_mom,
 * which checks that a visit is allowed. They share the cooldown in the record: a visit sets it,
 * and while it is above zero no other starts. Once created, mom needs no further call from here:
 * her update takes her through her phases and destroys her.
 */
#include "characters/mom/mom.h"

#include <algorithm>
#include <cmath>

#include "assets/characters/mom.h"
#include "assets/sounds.h"
#include "characters/pemma/pemma.h"
#include "characters/surroundings.h"
#include "core/badges.h"
#include "core/controls/tap_gate.h"
#include "flow/sound.h"

namespace pemma {
namespace {

constexpr double frames_between_visits = 1800;

struct MomSpot {
  Room room;
  Point at;
  // Multiplies her horizontal scale, so -1 mirrors her and 1 leaves her as drawn.
  double facing;
};

// Looked up by room; in a room without a row the line is dropped. The points are in design space
// and are converted when she is created.
constexpr std::array<MomSpot, 6> spots{{
    {Room::living, {1524, 996}, -1},
    {Room::kitchen, {1366, 701}, 1},
    {Room::bathroom, {980, 719}, 1},
    {Room::bedroom, {480, 1053}, 1},
    {Room::pool, {438, 831}, 1},
    {Room::park, {1136, 979}, -1},
}};

// Chosen once, when she is created. A line not listed here is spoken with the plain talking torso.
Picture sc_get_mom_torso_image(Sound line) {
  if (is_one_of(line, {sd_ee_be_quick, sd_her_tummy_hurts})) return s_mom_torso_urgent;
  if (is_one_of(line, {sd_oh_no_mimsa, sd_its_stinking, sd_oooh})) return s_mom_torso_dismayed;
  if (is_one_of(line, {sd_peek_a_boo, sd_aww_cute, sd_pretty, sd_thank_she_liked, sd_wow_its_beautiful}))
    return s_mom_torso_delighted;
  return s_mom_torso_talk;
}

void sc_spawn_mom(Game& game, const MomSpot& spot, Sound line) {
  // The cooldown is set after all the checks have passed, so a declined visit does not cost the
  // wait of 1800 frames.
  if (!game.tutorial_finished() || !game.record._sound || game.record.mom_cooldown > 0) return;
  if (game.exists<o_mom>() || game.exists<RideOnCar>() || sc_someone_is_talking(game)) return;
  if (blocked(game, TapGate::narrator | TapGate::still_narrator | TapGate::curtain)) return;
  game.create<o_mom>(game.at_design(spot.at), spot.facing, line);
  game.record.mom_cooldown = frames_between_visits;
}

// An empty sound means that mom has no reminder for this wish, and sc_check_mom then leaves her
// out.
Sound reminder_of(Game& game, Request kind) {
  switch (kind) {
    case request_lollipop:
    case request_oven:
      return sd_she_is_hungry;
    case request_swim:
      return game.random.pick({sd_take_her_to_pool, sd_its_swimming_time});
    case request_bath:
      return sd_its_shower_time;
    case request_brush_teeth:
      return sd_its_her_brushing_time;
    case request_mop:
      return sd_clean_quickly;
    case request_sleep:
      return sd_she_is_sleepy;
    default:
      return {};
  }
}

void sc_check_mom(Game& game) {
  const auto* child = game.first<o_pemma>();
  if (!child || !child->fully_visible()) return;
  if (const Sound line = reminder_of(game, child->wish.current)) sc_set_mom_stats(game, line);
}

}  // namespace

void sc_set_mom_stats(Game& game, Sound line) {
  const auto* spot = std::ranges::find(spots, game.room(), &MomSpot::room);
  if (spot != spots.end()) sc_spawn_mom(game, *spot, line);
}

void count_down_to_mom(Game& game) {
  Record& record = game.record;
  if (!game.tutorial_finished() || !record._can_play || sc_is_in_minigame(game) || sc_is_in_activity(game)) return;
  // This fires once, as the count reaches zero. If mom declines then, the reminder is not tried
  // again until something sets the cooldown anew.
  if (record.mom_cooldown > 0 && game.approach(record.mom_cooldown, 0, 1)) sc_check_mom(game);
}

o_mom::o_mom(Game& owner, Point at, double facing, Sound line)
    : Object(owner, at, s_mom_legs), voiceline_(line), facing_(facing), torso_(sc_get_mom_torso_image(line)) {
  scale = 0;
  take_depth();
  sc_play_sound(game, sd_gui_woosh);
}

// In front of the furniture, but behind a child who stands nearer.
void o_mom::take_depth() {
  const auto* child = game.first<o_pemma>();
  // A greater depth lies farther back. With the child at -10 her shadow is at -9.5 and mom at
  // -9.25, behind both. It is worked out anew each update because the child may walk past her.
  depth = child && child->alpha > 0 && child->pos.y > pos.y ? child->depth + 0.75 : -20;
}

void o_mom::update() {
  take_depth();
  switch (phase_) {
    case Phase::growing:
      // She grows by 0.05 a step, so 0.9 takes about 18 steps, and her line starts only at full
      // size.
      if (approach(scale.y, 0.9, 0.05)) {
        phase_ = Phase::speaking;
        sc_play_sound(game, voiceline_);
      }
      scale.x = scale.y * facing_;
      break;
    case Phase::speaking:
      torso_frame_ += 0.25 * game.step();
      // The count to 2 comes first, so that she does not fade at once if her line is not yet
      // reported as playing.
      if (approach(steps_, 2, 1) && !game.audio.is_playing(voiceline_)) phase_ = Phase::fading;
      break;
    case Phase::fading:
      if (approach(alpha, 0, 0.05)) destroy();
      break;
  }
}

void o_mom::draw(Canvas& canvas) {
  // Facing left makes the scale negative; abs keeps the left edge of the shadow's box left of the
  // right one.
  const double half_width = std::abs(width()) / 2;
  draw_floor_shadow(canvas, Box{-half_width, -22 * sf * scale.y, half_width, 18 * sf * scale.y} + pos, 0.3 * alpha);
  draw_self(canvas);
  // The offset is scaled too, so the torso stays on the legs while she grows and when she is
  // mirrored: at full size, 20 becomes 18, or -18 facing left.
  canvas.draw(torso_, pos + Point{20, -338} * sf * scale, {.frame = torso_frame_, .scale = scale, .alpha = alpha});
}

}  // namespace pemma
