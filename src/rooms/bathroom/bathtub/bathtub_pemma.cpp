/*
 * Runs the child in the bathtub: her steps from unclipped hair to clean, her idle motion, and the
 * drawing of her with foam, water and toys. The tools change her foam and water values directly
 * and call finish_step when their job is complete; that moves on to the next step and, where
 * needed, points a hand at the next tool. update advances the animation each frame and, once she
 * is clean, celebrates and leaves for the bathroom. draw layers everything by hand, so the order
 * of its calls decides what covers what.
 */
#include "rooms/bathroom/bathtub/bathtub_pemma.h"

#include <span>

#include "assets/rooms/bathroom/bathtub.h"
#include "assets/sounds.h"
#include "characters/hands.h"
#include "characters/requests.h"
#include "core/controls/tap_gate.h"
#include "core/energy.h"
#include "core/place.h"
#include "core/save.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "rooms/bathroom/bathtub/bath_toys.h"
#include "rooms/bathroom/bathtub/hair_clip.h"
#include "services/analytics.h"
#include "tutorial/narrator.h"
#include "ui/hud/hud.h"

namespace pemma {
namespace {

constexpr double frames_celebrating = 150;
// Both offsets are negative in y, which is upwards. They place the hit areas as well as the
// pictures, so the two stay in line.
constexpr Point to_head{0, -178 * factor};
constexpr Point to_eyes{0, -442 * factor};

constexpr ParticleKind bath_bubble{
    .picture = s_bathtub_bubble,
    .size = {.min = 0.05, .max = 0.7, .change = -0.01, .wiggle = 0.005},
    .speed = {.min = 3 * sf, .max = 5 * sf, .wiggle = 0.02 * sf},
    .direction = {.min = 20 * sf, .max = 160 * sf, .wiggle = 15 * sf},
    .orientation = {.max = 360 * sf, .wiggle = 25 * sf},
    .faces_motion = true,
    .alpha = {0.7, 1, 0},
    .life = {150, 300},
};

/// Where bubbles rise, in factor units. Low quality has only the first seven.
constexpr Point water_line[] = {{200, 1230},  {520, 1310},  {865, 1330}, {1128, 1356}, {1328, 1316},
                                {1712, 1305}, {2057, 1197}, {439, 1300}, {784, 1340},  {1228, 1336},
                                {1428, 1306}, {1803, 1275}, {2137, 1177}};

// Drips are placed relative to her, unlike the foam below, which has fixed places in the design
// space.
struct Drip {
  Picture picture;
  Point offset;  ///< in factor units
};

constexpr Drip drips[] = {
    {s_bathtub_water_spot1, {-202, -160}}, {s_bathtub_water_spot2, {208, -166}},  {s_bathtub_water_spot3, {-134, -410}},
    {s_bathtub_water_spot4, {146, -389}},  {s_bathtub_water_spot5, {187, -684}},  {s_bathtub_water_spot6, {32, -220}},
    {s_bathtub_water_spot7, {-149, -711}}, {s_bathtub_water_spot8, {-137, -821}},
};

struct Lather {
  Point at;  ///< in the design space
  double angle = 0;
  bool mirrored = false;
};

constexpr Lather body_foam[] = {{{654, 811}, 0, true}, {{945, 808}}, {{748, 879}, 0, true},  {{850, 882}},
                                {{742, 823}, 0, true}, {{862, 831}}, {{576, 856}, 70, true}, {{1028, 866}, -45}};
constexpr Lather head_foam[] = {{{677, 689}, -18}, {{920, 680}, 36}, {{644, 447}, 36, true}, {{623, 531}, 54},
                                {{919, 429}, -15}, {{633, 531}, 54}, {{966, 532}, -42},      {{726, 390}},
                                {{815, 369}},      {{733, 448}, 9},  {{827, 440}, 9},        {{827, 493}, 0, true}};
constexpr Lather hair_foam[] = {{{609, 507}, 54},  {{620, 433}, 39},      {{963, 467}, -42}, {{679, 353}, 39},
                                {{943, 391}, -15}, {{744, 333}, 0, true}, {{854, 333}},      {{816, 378}},
                                {{751, 383}},      {{897, 414}}};

/// The hit area of her head and hair. It widens once she is soaked.
class o_bathtub_dry_idle : public Object {
 public:
  // The shower raises the scale to 0.9 once the water spots are at full strength. The area is
  // never drawn; tools test whether they are near it.
  o_bathtub_dry_idle(Game& owner, Point at) : Object(owner, at, s_bathtub_head_area) {
    visible = false;
    scale = 0.8;
  }
};

/// The hit area of her eyes.
class o_bathtub_eyes_mask : public Object {
 public:
  o_bathtub_eyes_mask(Game& owner, Point at) : Object(owner, at, s_bathtub_eyes_mask) { visible = false; }
};

/// Each finger rests on the tool on its shelf, or reaches into the shower button, and carries it to her.
void show_tool(Game& game, Point at, Point to, double size, double angle) {
  // The flag is set at the end of the first bath, so later baths show none of these hints.
  if (!game.record._tutorial_bath_completed) show_drag(game, game.at_design(at), game.at_design(to), size, angle);
}

// The first time, the narrator's tutorial explains the shower. If she is sponged again before the
// whole tutorial is finished, the hand shows it instead, and after that nothing does.
void point_at_shower(Game& game) {
  if (!game.record._tutorial_bathed) {
    mark_done(game, game.record._tutorial_bathed);
    sc_create_tutorial(game, tut_bathroom3);
  } else if (!game.tutorial_finished()) {
    // Beside her head, from where it sprays her.
    show_drag(game, game.at_design(1575, 632), game.at_design(1050, 560), 0.95, pointing_right);
  }
}

}  // namespace

// The drift heads for 0 while the angle rises and for 10 * sf while it falls, at the angle's own
// rate, so the toys sway in time with their tilt. It goes first and so follows the direction the
// angle had before this frame's update.
void Swell::update(const Game& game) {
  game.approach(drift, angle.rising ? 0 : 10 * sf, angle.rate);
  angle.update(game);
}

o_bathtub_pemma::o_bathtub_pemma(Game& owner, Point at)
    : Object(owner, at, s_bathtub_body),
      head_area(owner.create<o_bathtub_dry_idle>(at + to_head)),
      eye_area(owner.create<o_bathtub_eyes_mask>(at + to_eyes)),
      eyes(owner.library.frames(s_bathtub_eyes)),
      bubbles(owner, bath_bubble) {
  // The towel takes this depth plus 1, which puts it behind her.
  depth = -5;
  sc_flurry(game, "Entered 'Bathtub' room");
}

void o_bathtub_pemma::update() {
  hands_frame_ += 0.25 * game.step();
  head_bob_.update(game);
  swell.update(game);
  eyes.update(game);
  move_lips();
  bubble_along_water_line();
  // The picture of her former hair fades from 1 to 0 in 20 steps.
  approach(old_hair_alpha_, 0, 0.05);
  // The drips lengthen while her hair is loose, whether or not they can be seen yet; their opacity
  // is water_spot_alpha, which the shower raises and the towel lowers.
  if (hair_is_loose()) approach(drip_length_, 1, 0.05 * factor);
  if (step_ == bath_step_clean) celebrate();
}

void o_bathtub_pemma::shop_closed() { sc_bathtub_spawn_toys(*this); }

// A tool calls this once, when its own share is complete. The cases run before step_ changes, so
// each one names the step just done and points at the tool for the next.
void o_bathtub_pemma::finish_step() {
  sc_hide_gui_hand(game);  // the next step points anew, if it points at all
  switch (step_) {
    case bath_step_unclip:
      // This restarts the fade between the two pictures of her hair, here and after the towel.
      old_hair_alpha_ = 1;
      mark_done(game, record._tutorial_bathtub);
      show_tool(game, {1470, 326}, {790, 390}, 0.9, pointing_up);  // the shampoo, onto her hair
      break;
    case bath_step_shampoo:
      show_tool(game, {1325, 308}, {790, 600}, 0.9, pointing_up);  // the sponge, onto her face
      break;
    case bath_step_sponge:
      point_at_shower(game);
      break;
    case bath_step_shower:
      show_tool(game, {1140, 390}, {790, 760}, 0.95, pointing_left);  // the towel, onto her
      break;
    case bath_step_towel:
      old_hair_alpha_ = 1;
      record._bathed = record.had_bath = true;
      record.activity_exp = 0.03;
      sc_flurry(game, "Used Bathtub Towel");
      sc_set_request_reward(game, request_bath);
      // This has to come after the hints of the earlier steps, as it sets the very flag that they
      // depend on.
      if (!record._tutorial_bath_completed) finish_first_bath();
      break;
    case bath_step_clean:
      // Clean is the last step, so a further call must not count past it.
      return;
  }
  // Adding one relies on BathStep listing the steps in the order in which they are done.
  step_ = static_cast<BathStep>(step_ + 1);
}

void o_bathtub_pemma::finish_first_bath() {
  mark_done(game, record._tutorial_bath_completed);
  mark_hint_taken(game, "b_bathtub");
  sc_enable_energy_drain(game);
  puff_hud_padlock(game, HudButton::bedroom);
  sc_create_tutorial(game, tut_bathtub);
}

// Sparks fly every second frame, or every fourth at low quality. The count to 150 comes first in
// the condition, so it runs on even while the tutorial, the narrator or the curtain holds her
// back; she then leaves as soon as they allow it.
void o_bathtub_pemma::celebrate() {
  keep_playing(game, sd_clean);
  if (every(game, spark_steps_, game.low_quality() ? 4 : 2)) {
    const double highest = height() + game.library.height(s_bathtub_head_default) - 20 * factor;
    // The offset is subtracted from her position, so a positive y lies above it. Sparks cover her
    // width, from just above her origin to 20 factor units short of the combined height of body
    // and head.
    const Point offset{game.random.real(-width() / 2, width() / 2), game.random.real(10 * factor, highest)};
    game.effects.show(Effect::spark, pos - offset, EffectSize::medium);
  }
  // In the tutorial she stays in the tub until the player takes her to be dressed.
  if (approach(clean_steps_, frames_celebrating, 1) && game.tutorial_finished() &&
      !blocked(game, TapGate::narrator | TapGate::curtain))
    sc_goto_room(game, Room::bathroom);
}

// The first seven spots already span the tub from 200 to 2057, and the other six fill the gaps
// between them. Reordering the table would therefore change what low quality shows.
void o_bathtub_pemma::bubble_along_water_line() {
  for (const Point spot : std::span(water_line).first(game.low_quality() ? 7 : std::size(water_line)))
    bubbles.emit_within(Box::around(game.at_factor(spot), 60 * factor, 5 * factor));
}

// The mouth opens or closes every 300 frames and she speaks only as it opens, so once in 600
// frames. Her first sound is a hum, and after that a random line from the place's voices.
void o_bathtub_pemma::move_lips() {
  lips_wobble_.update(game);
  if (!every(game, lips_steps_, 300)) return;
  mouth_open_ = !mouth_open_;
  // Starting the wobble from 0 makes each new mouth picture appear at its plain size before it
  // stretches or shrinks.
  lips_wobble_.value = 0;
  lips_wobble_.rising = true;
  if (!mouth_open_) return;
  const auto& lines = game.place().voices;
  sc_play_sound(game, has_spoken_ ? game.random.pick(lines) : sd_bathtub_mmm);
  has_spoken_ = true;
}

void o_bathtub_pemma::draw(Canvas& canvas) {
  const Point bob{0, head_bob_.value};
  draw_self(canvas);
  draw_head(canvas, bob);
  for (const Picture hand : {s_bathtub_left_hand, s_bathtub_right_hand})
    canvas.draw(hand, pos - Point{0, 17 * sf}, {.frame = hands_frame_});
  // The toys are invisible to the usual drawing, so this is where they appear: over her hands and
  // under the foam.
  for (const BathToy& toy : game.each<BathToy>()) toy.draw_self(canvas);
  draw_foam(canvas, bob);
  bubbles.draw(canvas);
}

void o_bathtub_pemma::draw_head(Canvas& canvas, Point bob) const {
  const Point head = pos + to_head + bob;
  const bool loose = hair_is_loose();
  // The picture she no longer wears goes underneath and fades out, while the current one is drawn
  // over it at full strength. That way her head never turns see-through during the change.
  if (old_hair_alpha_ > 0)
    canvas.draw(loose ? s_bathtub_head_default : s_bathtub_head_wet, head, {.alpha = old_hair_alpha_});
  canvas.draw(loose ? s_bathtub_head_wet : s_bathtub_head_default, head);
  for (const auto& clip : game.each<o_bathtub_hair_clip>()) clip.draw_in_hair(canvas, bob);

  if (water_spot_alpha > 0)
    for (const Drip& drip : drips)
      canvas.draw(drip.picture, pos + drip.offset * factor + bob,
                  {.scale = {1, drip_length_}, .alpha = water_spot_alpha});

  canvas.draw(s_bathtub_eyes, pos + to_eyes + bob, {.frame = eyes.frame, .scale = 0.95});
  // The open mouth shrinks, mostly in height, and the closed one stretches, mostly in width. A
  // wobble of 0.2 would give scales of 0.95 by 0.8 when open and 1.2 by 1.05 when closed.
  const double wobble = lips_wobble_.value;
  if (mouth_open_) {
    canvas.draw(s_bathtub_lips_open, head - Point{0, 161 * factor}, {.scale = {1 - wobble / 4, 1 - wobble}});
  } else {
    canvas.draw(s_bathtub_lips_closed, head - Point{0, 143 * factor}, {.scale = {1 + wobble, 1 + wobble / 4}});
  }
}

void o_bathtub_pemma::draw_foam(Canvas& canvas, Point bob) const {
  const auto lather = [&](std::span<const Lather> blobs, double thickness, Point shift) {
    // Foam that has not been lathered, or is rinsed off, costs no drawing.
    if (thickness <= 0) return;
    for (const Lather& blob : blobs)
      canvas.draw(s_bathtub_foam, game.at_design(blob.at) + shift,
                  {.scale = {blob.mirrored ? -1.0 : 1.0, 1}, .angle = blob.angle, .alpha = thickness});
  };
  // The foam on her body keeps still, while that on her head and hair moves with the bob;
  // otherwise it would slide over her face.
  lather(body_foam, body_foam_alpha, {});
  lather(head_foam, head_foam_alpha, bob);
  lather(hair_foam, hair_foam_alpha, bob);
}

}  // namespace pemma
