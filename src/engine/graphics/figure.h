#pragma once

#include <vector>

#include "engine/assets/manifest.h"
#include "engine/graphics/transform.h"

namespace engine {

struct PosedPart {
  const Image* image;
  Transform placing;  ///< from the rig's rest pose to the picture's logical units
  double alpha;
};

/// The parts of a figure, back to front, between the two frames of its pose that a real frame index lies in.
std::vector<PosedPart> pose_figure(const RigData& rig, const PictureData& picture, double frame);

}  // namespace engine
