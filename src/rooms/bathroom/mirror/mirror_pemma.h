#pragma once

#include "core/controls/timers.h"
#include "core/object.h"
#include "rooms/bathroom/tools/eyes.h"
#include "rooms/bathroom/tools/overlay.h"

namespace pemma {

enum MirrorStep { mirror_step_idle, mirror_step_wash_hands, mirror_step_gargle, mirror_step_spit };

/// The child at the washstand. She holds how far her three cleanings have come, and leaves when all are done.
class o_mirror_pemma : public Object, public WashingOverlay {
 public:
  enum class Face { unwashed, foamed, clean };
  enum class Teeth { unbrushed, paste_on_brush, brushed, clean };

  o_mirror_pemma(Game& owner, Point at);

  void update() override;
  void draw(Canvas& canvas) override;
  std::optional<Activity> progress() const override;

  /// Tools can be picked up only now.
  bool idle() const { return state_ == mirror_step_idle; }
  void wash_hands();
  void gargle() { begin(mirror_step_gargle); }

  double head_angle() const { return head_angle_; }

  bool clean_hands = false;
  Face face = Face::unwashed;
  Teeth teeth = Teeth::unbrushed;
  double foam_alpha = 0;
  Eyes eyes;

 private:
  void begin(MirrorStep step);
  void stand();
  void keep_washing();
  void keep_gargling();
  void keep_spitting();
  void sway(double vigour);
  void breathe(double vigour);
  void sparkle_teeth();
  void celebrate();

  /// The place of a part of her face, so many factor units above her origin.
  Point on_head(double height) const;
  void draw_head(Canvas& canvas) const;
  void sc_draw_foam(Canvas& canvas) const;

  MirrorStep state_ = mirror_step_idle;
  double state_steps_ = 0;
  double clean_steps_ = 0;
  double sound_steps_ = 0;
  double teeth_spark_steps_ = 0;
  double head_spark_steps_ = 0;
  Countdown teeth_sparkle_;

  double head_angle_ = 0;
  bool head_rising_ = true;
  double hand_angle_ = 0;
  Pulse mouth_scale_{.low = 1, .high = 1.1, .rate = 0.01};
};

}  // namespace pemma
