#pragma once

#include "core/catalog.h"

namespace pemma {

/// Each fashion has a hairstyle and a dress, in this order in the catalog. The plain one is her own.
enum class Fashion { formal, african, american, summer, indian, sporty, princess, everyday, plain };

inline Fashion fashion_of(Item clothes) { return static_cast<Fashion>(index_of(clothes) / 2); }

/// How the doll stands. The angles are those of the limbs on the left; the right ones mirror them.
struct DollPose {
  double leg_angle = 0;
  double arm_angle = 0;
  double head_angle = 0;
  double extra_body_y = 0;
  double shadow_scale = 1;
  double eyes_frame = 0;
  bool laughing = false;
};

/// Puts her together from her parts.
void draw_paper_doll(Canvas& canvas, Point feet, const DollPose& pose, Fashion hairstyle, Fashion dress);

}  // namespace pemma
