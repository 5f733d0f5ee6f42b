/*
 * Moves the doll by small state machines for legs, head, arms and eyes, which write into one pose
 * that draw() hands to draw_paper_doll. The legs lead the happy reaction: their state decides how
 * hard the arms swing and when the laughter ends. They are therefore updated before the arms.
 */
#include "rooms/house/wardrobe/pemma_wardrobe.h"

#include <algorithm>

#include "assets/characters/pemma.h"
#include "assets/rooms/house/wardrobe.h"
#include "characters/requests.h"
#include "core/controls/tap_gate.h"
#include "flow/sound.h"
#include "services/analytics.h"

namespace pemma {
namespace {

constexpr double frames_between_blinks = 140;
constexpr double eyes_shut = 2;

}  // namespace

o_pemma_wardrobe::o_pemma_wardrobe(Game& owner, Point at) : Object(owner, at), until_blink_(frames_between_blinks) {
  depth = -1;  // her wish bubble reaches over the hangers
  sc_flurry(game, "Entered 'Wardrobe' room");
}

void o_pemma_wardrobe::sc_change_happy_wear() {
  if (legs_ != Legs::at_rest) return;
  legs_ = Legs::turning;
  head_ = Head::to_the_left;
  arms_rising_ = pose_.laughing = true;
  // swing_arms moves the body by as much as the arms move, so both have to start from zero
  // together.
  pose_.arm_angle = pose_.extra_body_y = 0;
  sc_play_sound(game, sd_laugh);
}

void o_pemma_wardrobe::update() {
  // She stays active under the picture view, so her motion is halted here.
  if (blocked(game, TapGate::screenshot)) return;
  turn_legs();
  sway_head();
  swing_arms();
  blink();
}

void o_pemma_wardrobe::turn_legs() {
  // approach also moves the angle, so the state is tested first and just the current stage moves
  // it. The legs go out to 8 * sf, hold for 35 and come back.
  if (legs_ == Legs::turning && approach(pose_.leg_angle, 8 * sf, sf)) {
    legs_ = Legs::holding;
    legs_held_.start(35);
  } else if (legs_ == Legs::holding && legs_held_.ran_out(game)) {
    legs_ = Legs::returning;
  } else if (legs_ == Legs::returning && approach(pose_.leg_angle, 0, sf)) {
    legs_ = Legs::at_rest;
    pose_.laughing = false;
    // Zeroing the arms at the start left the shadow where it was in mid-breath, so it is put back
    // here.
    pose_.shadow_scale = 1;
  }
}

void o_pemma_wardrobe::sway_head() {
  const auto reaches = [&](double limit) { return approach(pose_.head_angle, limit, 0.5); };
  if (head_ == Head::to_the_left && reaches(7 * sf)) {
    head_ = Head::to_the_right;
  } else if (head_ == Head::to_the_right && reaches(-4 * sf)) {
    head_ = Head::returning;
  } else if (head_ == Head::returning && reaches(0)) {
    head_ = Head::still;
  }
}

void o_pemma_wardrobe::swing_arms() {
  constexpr double swing_rate = 0.3;
  const bool reacting = legs_ != Legs::at_rest;
  const double vigour = reacting ? 2 : 1;
  const double before = pose_.arm_angle;
  const bool at_end = approach(pose_.arm_angle, arms_rising_ ? -6 * sf * vigour : 0, swing_rate * sf * vigour);

  // Body and shadow follow the arms rather than the clock, so that uneven frames cannot make them drift.
  const double swung = (pose_.arm_angle - before) / swing_rate;
  // A calm swing from 0 to -6 * sf gives swung = -20 * sf, so the body moves by -5 * sf, and the
  // way back undoes it. In a reaction the arms go twice as far and the body moves by -7 * sf.
  pose_.extra_body_y += swung * 0.25 * (reacting ? 0.7 : 1);
  pose_.shadow_scale += swung * 0.0025;

  // While she reacts the arms stay at their raised end, and they fall once the legs return.
  if (at_end && !reacting) arms_rising_ = !arms_rising_;
  if (at_end && legs_ == Legs::returning) arms_rising_ = false;
}

void o_pemma_wardrobe::blink() {
  if (!until_blink_.due(game)) return;
  // Closing runs on to 3 although the eyes are shut at 2. The steps in between are shown as 2 and
  // keep the eyes shut a moment longer, and opening then starts from 2.
  if (approach(eyes_index_, eyes_closing_ ? eyes_shut + 1 : 0, 0.25)) {
    if (eyes_closing_) {
      eyes_index_ = eyes_shut;
    } else {
      until_blink_.start(frames_between_blinks);
    }
    eyes_closing_ = !eyes_closing_;
  }
  pose_.eyes_frame = std::min(eyes_index_, eyes_shut);
}

void o_pemma_wardrobe::draw(Canvas& canvas) {
  draw_paper_doll(canvas, pos, pose_, hairstyle, dress);
  // The wish shows between the first dress and the first visit to the shop.
  const bool about_to_shop = record._tutorial_initial_dress && !record._tutorial_initial_shop;
  if (about_to_shop && blocked(game, TapGate::narrator | TapGate::still_narrator)) sc_wardrobe_bubble(canvas);
}

void o_pemma_wardrobe::sc_wardrobe_bubble(Canvas& canvas) const {
  const Point at = at_design(690, 659.5) + Point{0, pose_.extra_body_y * 1.5};
  sc_draw_request_bubble(game, canvas, at, {.picture = s_glamorous_dress, .scale = 0.55}, pos.x);
}

}  // namespace pemma
