/*
 * Moves the child through washing, gargling and spitting, and back to idle after each. begin()
 * enters a step and zeroes the shared counter state_steps_, which the keep_ methods then raise by
 * 1 per update to their limit. Gargling leads straight into spitting, and the end of spitting
 * makes the teeth clean. Beside these steps, update() watches the three cleanings and, when all
 * are done, celebrates and returns to the bathroom.
 */
#include "rooms/bathroom/mirror/mirror_pemma.h"

#include "assets/rooms/bathroom/mirror.h"
#include "assets/sounds.h"
#include "flow/sound.h"
#include "flow/transition.h"
#include "services/analytics.h"

namespace pemma {
namespace {

// These lengths are counted in updates, so a change in the update rate changes how long each step
// lasts.
constexpr double frames_washing = 180;
constexpr double frames_gargling = 160;
constexpr double frames_spitting = 30;
constexpr double frames_lips_pressed = 4;
constexpr double frames_celebrating = 130;
constexpr double frames_between_lines = 460;

// Heights above her origin, in factor units.
constexpr double neck_height = 288;
constexpr double lips_height = 318;

/// She moves less while she waits than while she washes or gargles.
constexpr double at_ease = sf;
constexpr double lively = 1;

// The table below is indexed with state_, so its rows must keep the order of MirrorStep. The eyes'
// height is in factor units, as on_head() expects, and a face that does not blink stays on frame
// 0.
struct Expression {
  Picture head, eyes;
  double eyes_height;
  bool blinks;
};

/// By MirrorStep.
constexpr Expression expressions[] = {
    {s_mirror_head_idle, s_mirror_eye, 540, true},
    {s_mirror_head_wash, s_mirror_eye_wash, 510, true},
    {s_mirror_head_gargle, s_mirror_eyes_gargle, 570, false},
    {s_mirror_head_spit, s_mirror_eye_wash, 510, false},
};

struct FoamBlob {
  Point offset;
  double size, angle;
};

constexpr FoamBlob face_foam[] = {
    {{-156, -274}, 0.6, -45}, {{156, -274}, 0.6, 45},  {{-154, -341}, 0.6, -30}, {{154, -341}, 0.6, 30},
    {{0, -322}, 0.9, 0},      {{-204, -498}, 0.8, 70}, {{204, -498}, 0.8, -70},  {{0, -569}, 1, 0},
};

/// The mouthful that she spits into the basin. She draws it.
class o_mirror_spit_water : public Object {
 public:
  o_mirror_spit_water(Game& owner, Point at) : Object(owner, at, s_mirror_spit_water) {
    // Hidden from ordinary drawing because draw_head() paints it after the lips. It widens to full
    // size in 10 updates and lengthens in 16.
    visible = false;
    scale = {0.5, 0.2};
    sc_play_sound(game, sd_mirror_spit);
  }

  void update() override {
    approach(scale.x, 1, 0.05);
    approach(scale.y, 1, 0.05);
    if (approach(pos.y, game.room_size.y, 20 * sf)) destroy();
  }
};

}  // namespace

o_mirror_pemma::o_mirror_pemma(Game& owner, Point at)
    : Object(owner, at, s_mirror_body), eyes(owner.library.frames(s_mirror_eye)) {
  sc_flurry(game, "Entered 'Mirror' room");
}

void o_mirror_pemma::update() {
  animation_speed = 0.25;
  // Checked in every state and before the switch, so teeth that become clean while spitting start
  // the celebration on the next update.
  if (clean_hands && face == Face::clean && teeth == Teeth::clean) celebrate();
  switch (state_) {
    case mirror_step_idle:
      stand();
      break;
    case mirror_step_wash_hands:
      keep_washing();
      break;
    case mirror_step_gargle:
      keep_gargling();
      break;
    case mirror_step_spit:
      keep_spitting();
      break;
  }
  eyes.update(game);
}

void o_mirror_pemma::begin(MirrorStep step) {
  state_ = step;
  state_steps_ = 0;
  play(step == mirror_step_wash_hands ? s_mirror_body_wash : s_mirror_body);
}

void o_mirror_pemma::wash_hands() {
  begin(mirror_step_wash_hands);
  // Breathing stops while she washes, so its stretch and the turn of the hands are cleared here
  // and do not stay frozen midway.
  scale = 1;
  hand_angle_ = eyes.frame = 0;
}

void o_mirror_pemma::stand() {
  if (every(game, sound_steps_, frames_between_lines))
    sc_play_sound(game, game.random.pick({sd_mirror_idle1, sd_mirror_idle2}));
  sway(at_ease);
  breathe(at_ease);
  if (teeth_sparkle_.running()) sparkle_teeth();
}

void o_mirror_pemma::keep_washing() {
  keep_playing(game, sd_mirror_wash);
  sway(lively);
  if (!approach(state_steps_, frames_washing, 1)) return;
  sc_stop_sound(game, sd_mirror_wash);
  clean_hands = true;
  eyes.frame = 0;
  begin(mirror_step_idle);
}

void o_mirror_pemma::keep_gargling() {
  keep_playing(game, sd_gargle);
  mouth_scale_.update(game);
  sway(lively);
  breathe(lively);
  if (!approach(state_steps_, frames_gargling, 1)) return;
  sc_stop_sound(game, sd_gargle);
  keep_playing(game, sd_clean);
  record.activity_exp = 0.055;
  begin(mirror_step_spit);
}

void o_mirror_pemma::keep_spitting() {
  // The counter is 0 only on the first update of this step, as the next line raises it. That gives
  // one mouthful per spit.
  if (state_steps_ == 0) game.create<o_mirror_spit_water>(on_head(lips_height));
  if (!approach(state_steps_, frames_spitting, 1)) return;
  teeth = Teeth::clean;
  teeth_sparkle_.start(120);
  begin(mirror_step_idle);
}

// Swings the head between 0 and 4 times the vigour, turning round at each end. With a vigour of 1
// it rises in 40 updates and falls in 40. The way down has a fixed speed, so a smaller vigour
// shortens it.
void o_mirror_pemma::sway(double vigour) {
  const bool turns = head_rising_ ? approach(head_angle_, 4 * vigour, 0.1 * vigour) : approach(head_angle_, 0, 0.1);
  if (turns) head_rising_ = !head_rising_;
}

// Follows head_rising_, which sway() flips, and so keeps time with the head. The 0.01 of stretch
// takes 40 updates at 0.00025, as does the turn of the hands, 2 at 0.05, scaled alike by the
// vigour.
void o_mirror_pemma::breathe(double vigour) {
  approach(scale.x, head_rising_ ? 1.01 : 1, 0.00025);
  scale.y = scale.x;
  approach(hand_angle_, head_rising_ ? 0 : 2 * vigour, 0.05 * vigour);
}

void o_mirror_pemma::sparkle_teeth() {
  // The result is not used here, because stand() decides through running() whether the sparkle
  // goes on.
  teeth_sparkle_.ran_out(game);
  keep_playing(game, sd_clean);
  if (every(game, teeth_spark_steps_, 5))
    game.effects.show(Effect::spark, at_design(game.random.whole(866, 1053), game.random.whole(561, 645)));
}

void o_mirror_pemma::celebrate() {
  record.activity_exp = 0.03;
  keep_playing(game, sd_clean);
  if (every(game, head_spark_steps_, 3)) {
    const Point head = game.library.box(s_mirror_head_idle).size();
    // The offset is subtracted from the neck, so its height counts upwards. It spans the head's
    // width, but keeps 10 factor units off the neck and 20 off the top.
    const Point offset{game.random.real(-head.x / 2, head.x / 2), game.random.real(10 * factor, head.y - 20 * factor)};
    game.effects.show(Effect::spark, pos - Point{0, neck_height * factor} - offset, EffectSize::medium);
  }
  // Both conditions must hold, so a curtain still moving at step 130 only delays the way out.
  if (approach(clean_steps_, frames_celebrating, 1) && game.curtain_idle()) sc_goto_room(game, Room::bathroom);
}

std::optional<Activity> o_mirror_pemma::progress() const {
  if (state_ == mirror_step_wash_hands)
    return Activity{.label = "Wash", .current = state_steps_, .max = frames_washing};
  if (state_ == mirror_step_gargle)
    return Activity{.label = "Gargling", .current = state_steps_, .max = frames_gargling};
  return {};
}

Point o_mirror_pemma::on_head(double height) const {
  // An angle of 0 points straight up from her origin. The head also slides 4 sf sideways per
  // degree, so at 4 degrees a part of the face moves 16 sf beyond what the turn gives.
  return pos + polar(height * factor, head_angle_ + 90) + Point{head_angle_ * 4 * sf, 0};
}

void o_mirror_pemma::draw(Canvas& canvas) {
  const bool tap_runs = state_ == mirror_step_wash_hands;
  // The order here is the layering: water and loose hands behind the body, then the head, the tap
  // and last the foam. The loose hands are left out while she washes, when begin() has put her in
  // the washing picture.
  canvas.draw(tap_runs ? s_mirror_water : s_mirror_water_static, at_factor(1365, 1361), {.frame = frame});
  if (!tap_runs) {
    canvas.draw(s_mirror_left_hand, pos + Point{-160, -164} * factor, {.angle = hand_angle_});
    canvas.draw(s_mirror_right_hand, pos + Point{157, -167} * factor, {.angle = -hand_angle_});
  }
  draw_self(canvas);
  draw_head(canvas);
  canvas.draw(tap_runs ? s_mirror_faucet : s_mirror_faucet_static, at_factor(1365, 1537), {.frame = frame});
  if (foam_alpha > 0) sc_draw_foam(canvas);
}

void o_mirror_pemma::draw_head(Canvas& canvas) const {
  const Expression& shown = expressions[state_];
  canvas.draw(shown.head, pos - Point{0, neck_height * factor}, {.angle = head_angle_});
  canvas.draw(shown.eyes, on_head(shown.eyes_height), {.frame = shown.blinks ? eyes.frame : 0, .angle = head_angle_});

  // Only keep_gargling() moves this scale, so the spitting lips keep the height the mouth had when
  // gargling ended.
  const Look mouth{.scale = {1, mouth_scale_.value}, .angle = head_angle_};
  if (state_ == mirror_step_gargle) canvas.draw(s_mirror_open_mouth, on_head(462), mouth);
  if (state_ != mirror_step_spit) return;
  // The lips stay pressed while the counter is below 4, and the water is not drawn until they
  // open. It is also no longer drawn once she is idle again, even if it is still falling.
  if (state_steps_ < frames_lips_pressed) return canvas.draw(s_mirror_gargle_lips1, on_head(lips_height), mouth);
  canvas.draw(s_mirror_gargle_lips2, on_head(lips_height), mouth);
  for (const auto& drop : game.each<o_mirror_spit_water>()) drop.draw_self(canvas);
}

void o_mirror_pemma::sc_draw_foam(Canvas& canvas) const {
  for (const FoamBlob& blob : face_foam)
    canvas.draw(s_mirror_foam, pos + turned(blob.offset * sf, 0.6 * head_angle_),
                {.scale = blob.size, .angle = head_angle_ + blob.angle * sf, .alpha = foam_alpha});
}

}  // namespace pemma
