#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pictures/keys.h"
#include "pictures/rig.h"

namespace bake {

/// How a rig moves over the frames of one picture.
struct Pose {
  struct JointTracks {
    Motion motion;
    Steps show, layer;
  };

  /// One of the rig's parts, as a frame shows it.
  struct PlacedPart {
    size_t part;
    Affine transform;
    double opacity;
    double layer;
  };

  /// How a joint stands against its parent, in the figure's coordinates.
  Stance stance(const Rig::Joint& joint, double frame) const;
  /// The parts that show, back to front.
  std::vector<PlacedPart> at(double frame) const;

  int loop() const { return once ? 0 : traits.frames; }

  std::string where;
  Traits traits;
  bool once = false;
  std::shared_ptr<const Rig> rig;
  std::map<std::string, JointTracks> tracks;
  std::vector<fs::path> files;  ///< Its own, and those of the poses that it is like.
};

std::vector<Pose> read_poses(Library& library, const fs::path& file);

}  // namespace bake
