/*
 * Turns the pictures of a sheet and the poses of a file into drawings with layers and boxes.
 * read_subjects only lists what there is; Studio::draw then fills the frames through the
 * draw_frames overload that fits the subject's source, and works out ink, box and hit box from the
 * layers. Both overloads get their bitmaps from sprite, which keeps one map of futures behind
 * guard_, so that threads asking for the same input share one render.
 */
#include "pictures/studio.h"

#include "base/error.h"
#include "pictures/compose.h"

namespace bake {
namespace {

/// Follows the ends of the pixel rows, since a turned part's corners are mostly empty.
Box ink_of(const Drawing::Layer& layer) {
  const Bitmap& bitmap = layer.sprite->bitmap;
  const Affine to_design = layer.transform * layer.sprite->placement();
  Box ink;
  for (int y = 0; y < bitmap.height; ++y) {
    const auto [first, end] = bitmap.ink_in_row(y);
    if (first == end) continue;
    // `end` is one past the last inked column, and y + 1 is the lower edge of the row. Ink in
    // columns 2 to 5 of row 3 adds the corners (2,3), (2,4), (6,3) and (6,4).
    for (const int column : {first, end})
      for (const int row : {y, y + 1}) ink.add(to_design({static_cast<double>(column), static_cast<double>(row)}));
  }
  return ink;
}

}  // namespace

std::vector<Subject> read_subjects(Library& library, const fs::path& file) {
  std::vector<Subject> subjects;
  if (file.extension() == ".poses") {
    for (const Pose& pose : read_poses(library, file)) subjects.push_back({pose.where, pose.traits, pose});
  } else if (file.extension() == ".svg") {
    const Sheet& sheet = library.sheet(file);
    for (const pugi::xml_node node : sheet.pictures()) {
      const std::string where = sheet.where(node);
      subjects.push_back({where, within(where, [&] { return sheet.traits(node); }), Element{&sheet, node}});
    }
  }
  return subjects;
}

Drawing Studio::draw(const Subject& subject) {
  return within(subject.where + ": " + subject.traits.name, [&] {
    Drawing drawing;
    drawing.traits = subject.traits;
    std::visit([&](const auto& source) { draw_frames(source, drawing); }, subject.source);
    for (const Drawing::Frame& frame : drawing.frames)
      for (const Drawing::Layer& layer : frame)
        if (layer.opacity > 0) drawing.ink.add(ink_of(layer));

    const Traits& traits = drawing.traits;
    // A stated box wins, then the ink, and a blank drawing falls back on its hit box. The hit box
    // in turn defaults to the box chosen here.
    drawing.box = traits.box.value_or(drawing.ink.empty() ? traits.hit.value_or(Box{}) : drawing.ink);
    if (drawing.box.empty()) throw Error("it has neither ink nor a box");
    drawing.hit = traits.hit.value_or(drawing.box);
    return drawing;
  });
}

void Studio::draw_frames(Element picture, Drawing& drawing) {
  const Traits& traits = drawing.traits;
  for (int index = 0; index < traits.frames; ++index) {
    Drawing::Frame& frame = drawing.frames.emplace_back();
    const SpritePtr drawn =
        sprite(compose_frame(library_, picture, index), traits.density, traits.clip ? traits.box : std::nullopt);
    // A blank frame stays in the list without layers, so that the frames keep their numbers.
    if (!drawn->bitmap.empty()) frame.push_back({drawn, 0, {}, 1});
  }
  if (!traits.invisible) return;
  // What an invisible picture draws only serves to give it a box.
  Box ink;
  // Each frame is emptied while its layers are read, so nothing is left for draw to count as ink.
  // The frames themselves remain.
  for (Drawing::Frame& frame : drawing.frames)
    for (const Drawing::Layer& layer : std::exchange(frame, {})) ink.add(layer.sprite->box);
  if (!traits.box && !ink.empty()) drawing.traits.box = ink;
}

void Studio::draw_frames(const Pose& pose, Drawing& drawing) {
  const Rig& rig = *pose.rig;
  // One slot for each part of the rig, filled at first use, so a part that moves through many
  // frames is composed once per pose.
  std::vector<SpritePtr> parts(rig.parts.size());
  for (int index = 0; index < pose.traits.frames; ++index) {
    Drawing::Frame& frame = drawing.frames.emplace_back();
    for (const Pose::PlacedPart& placed : pose.at(index)) {
      SpritePtr& part = parts[placed.part];
      if (!part)
        part = sprite(compose_part(library_, *rig.sheet, rig.parts[placed.part].nodes), rig.traits.density, {});
      if (!part->bitmap.empty()) frame.push_back({part, placed.part, placed.transform, placed.opacity});
    }
  }
}

Studio::SpritePtr Studio::sprite(const std::string& svg, double density, const std::optional<Box>& clip) {
  const std::string key = digest(sprite_inputs(svg, density, clip));
  std::unique_lock lock(guard_);
  // The lock covers only the map. The deferred task runs inside the first get() below, after the
  // unlock, so different sprites can render at once while callers for the same one wait. An error
  // is kept in the future and thrown again to each caller.
  std::shared_future<SpritePtr>& slot = sprites_[key];
  if (!slot.valid())
    slot = std::async(std::launch::deferred, [=, this]() -> SpritePtr {
      return std::make_shared<Sprite>(render_sprite(cache_, svg, density, clip));
    });
  const std::shared_future<SpritePtr> rendering = slot;
  lock.unlock();
  return rendering.get();
}

}  // namespace bake
