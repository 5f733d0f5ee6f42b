#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "base/cache.h"
#include "pictures/poses.h"
#include "pictures/raster.h"

namespace bake {

/// A picture that is yet to be rendered.
struct Subject {
  std::string where;
  Traits traits;
  std::variant<Element, Pose> source;
};

/// The pictures of a sheet, or the poses of a .poses file; nothing for any other file.
std::vector<Subject> read_subjects(Library& library, const fs::path& file);

/// A rendered picture or pose, in design units.
struct Drawing {
  struct Layer {
    std::shared_ptr<const Sprite> sprite;
    size_t part = 0;  ///< Which of its rig's parts this is.
    Affine transform;
    double opacity = 1;
  };
  /// Back to front. A plain picture's frame has one layer, or none if it is blank.
  using Frame = std::vector<Layer>;

  Traits traits;
  std::vector<Frame> frames;
  Box ink, box, hit;
};

/// Renders subjects, each distinct frame or part only once. Safe to use from several threads.
class Studio {
 public:
  Studio(Library& library, Cache cache) : library_(library), cache_(std::move(cache)) {}

  Drawing draw(const Subject& subject);

 private:
  using SpritePtr = std::shared_ptr<const Sprite>;

  void draw_frames(Element picture, Drawing& drawing);
  void draw_frames(const Pose& pose, Drawing& drawing);
  SpritePtr sprite(const std::string& svg, double density, const std::optional<Box>& clip);

  Library& library_;
  Cache cache_;
  std::mutex guard_;
  std::map<std::string, std::shared_future<SpritePtr>> sprites_;
};

}  // namespace bake
