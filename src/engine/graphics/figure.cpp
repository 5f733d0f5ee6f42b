/*
 * Works out where the parts of a jointed figure lie at a real frame number. Each joint is blended
 * between two neighbouring pose frames, then combined with its parent's placing and alpha. The
 * parts take over the result of the joint they hang on.
 */
#include "engine/graphics/figure.h"

#include <cmath>

#include "engine/numbers.h"

namespace engine {
namespace {

struct PosedJoint {
  Transform placing;
  double alpha = 1;
};

// Turning and scaling happen about the pivot, which is first moved to the origin and then put back
// with its offset. Halfway from 350 to 10 degrees the turn is 360, not 180.
PosedJoint between(const JointPose& from, const JointPose& to, double share, Point pivot) {
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  // The short way round, so that a wheel does not spin back where its loop closes.
  const double turn = from.turn + std::remainder(to.turn - from.turn, 360.0) * share;
  const Point moved = pivot + Point{mix(from.dx, to.dx), mix(from.dy, to.dy)};
  const Scale scale{mix(from.xscale, to.xscale), mix(from.yscale, to.yscale)};
  return {Transform::placing(moved, scale, -turn) * Transform::placing(-pivot), mix(from.alpha, to.alpha)};
}

}  // namespace

std::vector<PosedPart> pose_figure(const RigData& rig, const PictureData& picture, double frame) {
  const std::size_t count = picture.pose.size();
  // The tolerance lets a frame a hair below a whole number count as that number. The pose must
  // have at least one frame.
  const double position = wrapped(frame + tolerance, static_cast<double>(count));
  const auto index = static_cast<std::size_t>(position);
  const PoseFrame& from = picture.pose[index];
  const PoseFrame& to = index + 1 < count ? picture.pose[index + 1] : picture.loops ? picture.pose.front() : from;

  const PosedJoint root{Transform::placing({}, picture.rig_scale)};
  std::vector<PosedJoint> joints;
  joints.reserve(rig.joints.size());
  // A parent must stand before its children in the rig, since its finished placing is read here.
  for (std::size_t i = 0; i < rig.joints.size(); ++i) {
    const Joint& joint = rig.joints[i];
    const PosedJoint own = between(from.joints[i], to.joints[i], position - std::floor(position), joint.pivot);
    const PosedJoint parent = joint.parent < 0 ? root : joints[joint.parent];
    joints.push_back({parent.placing * own.placing, parent.alpha * own.alpha});
  }

  std::vector<PosedPart> parts;
  parts.reserve(from.parts.size());
  for (const std::uint16_t shown : from.parts) {
    const FigurePart& part = rig.parts[shown];
    const PosedJoint& joint = part.joint < 0 ? root : joints[part.joint];
    if (joint.alpha > 0) parts.push_back({&part.image, joint.placing, joint.alpha});
  }
  return parts;
}

}  // namespace engine
