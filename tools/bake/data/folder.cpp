/*
 * Bakes one folder's pictures and fonts into a manifest and encoded pages, or takes both from the
 * cache. The cache key is a digest of everything that goes in, so a changed source leads to a new
 * key. On a miss the subjects are drawn in parallel, and a Packer then adds them one by one to an
 * atlas and a manifest. Page and rig numbers start at 0 in each folder, until `append` shifts them
 * to fit the whole game.
 */
#include "data/folder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/error.h"
#include "base/jobs.h"
#include "data/atlas.h"
#include "data/webp.h"

namespace bake {
namespace {

/// Raise this when the same sources are to give other data: any change to how pictures are made or packed.
constexpr int folder_version = 3;

// Reaches the images of pictures, rig parts and glyphs alike. Some may have no pixels and a
// negative `page`, so a visitor has to cope with those. An image kept anywhere else in the
// manifest must be added here, or it would be neither placed nor renumbered.
void each_image(engine::Manifest& manifest, auto visit) {
  for (engine::PictureData& picture : manifest.pictures) std::ranges::for_each(picture.images, visit);
  for (engine::RigData& rig : manifest.rigs)
    for (engine::FigurePart& part : rig.parts) visit(part.image);
  for (engine::FontData& font : manifest.fonts)
    for (engine::Glyph& glyph : font.glyphs) visit(glyph.image);
}

engine::Box to_engine(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }

engine::JointPose to_engine(const Stance& stance) {
  const auto f = [](double value) { return static_cast<float>(value); };
  return {f(stance.move.x), f(stance.move.y), f(stance.turn), f(stance.size.x), f(stance.size.y), f(stance.opacity)};
}

/// The columns of an image that lie between two x.
engine::Image slice(engine::Image image, double from, double to) {
  if (image.page < 0) return image;
  const double left = image.area.left;
  // The size of one pixel in logical units. An area from 0 to 50 over 100 columns gives 0.5, so
  // the slice from 25 to 50 takes columns 50 to 100.
  const double pixel = image.area.width() / image.width;
  // Positions beyond the image are clamped to its edges. Two slices that share an x round it to
  // the same column, so they neither overlap nor leave a gap.
  const auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::lround((x - left) / pixel)), 0, image.width);
  };
  const int first = column(from);
  const int end = column(to);
  // The image does not reach into this range, so the slice has no pixels at all.
  if (first == end) return {};
  image.x += first;
  image.width = end - first;
  // The area follows the rounded columns, not `from` and `to`, so the pixels keep their size.
  image.area.left = left + first * pixel;
  image.area.right = left + end * pixel;
  return image;
}

/// Shares the whole picture's pixels, and has its origin at its top left.
engine::PictureData half_of(engine::PictureData picture, bool right) {
  const double width = picture.box.width() / 2;
  // The half's top left corner, still in the coordinates of the whole. For a box from 10 to 90 the
  // right half starts at 50, and an area from 50 to 90 becomes 0 to 40.
  const engine::Point corner{picture.box.left + (right ? width : 0), picture.box.top};
  picture.name += right ? "_r" : "_l";
  picture.box = picture.hit = {0, 0, width, picture.box.height()};
  for (engine::Image& image : picture.images) {
    image = slice(image, corner.x, corner.x + width);
    image.area = image.area + -corner;
  }
  return picture;
}

// Gathers one folder's manifest and atlas. Subjects and fonts may be added until `finish`, which
// moves the manifest out and so ends the packer's use.
class Packer {
 public:
  explicit Packer(std::string folder) : name_(std::move(folder)), folder_{engine::asset_id(name_)} {}

  void add(const Subject& subject, const Drawing& drawing) {
    const Traits& traits = drawing.traits;
    const double scale = traits.logical_scale();
    // The boxes are scaled just as the atlas scales the image areas, so both use logical units.
    engine::PictureData picture{traits.name, folder_, to_engine(drawing.box.scaled(scale)),
                                to_engine(drawing.hit.scaled(scale))};
    if (const Pose* pose = std::get_if<Pose>(&subject.source))
      add_pose(*pose, drawing, picture);
    else
      for (const Drawing::Frame& frame : drawing.frames)
        picture.images.push_back(frame.empty() ? engine::Image{} : atlas_.add(*frame[0].sprite, scale, traits.box));

    // Stored as a copy, since the halves are still to be cut from `picture`. Cutting works before
    // packing because a slice only moves `x`, to which `place` later adds the tile's position.
    manifest_.pictures.push_back(picture);
    if (traits.halves)
      for (const bool right : {false, true}) manifest_.pictures.push_back(half_of(picture, right));
  }

  void add(const FontSource& source) {
    engine::FontData font{source.name, source.line_height};
    // A glyph without ink, such as a space, keeps its advance but gets no tile.
    for (const auto& [code, advance, sprite] : within(source.where, [&] { return render_glyphs(source); }))
      font.glyphs.push_back({code, advance, sprite.bitmap.empty() ? engine::Image{} : atlas_.add(sprite, 1)});
    std::ranges::sort(font.glyphs, {}, &engine::Glyph::code);
    manifest_.fonts.push_back(std::move(font));
  }

  BakedFolder finish(const Cache& cache) {
    const std::vector<Bitmap> pages = atlas_.pack();
    // Packing has to come first, as it decides the places. Each image must be visited just once,
    // because placing replaces its tile index by a page number.
    each_image(manifest_, [&](engine::Image& image) { atlas_.place(image); });
    // Sized in advance, so that each encoding job writes to a string of its own.
    std::vector<std::string> files(pages.size());
    Jobs jobs;
    for (size_t i = 0; i < pages.size(); ++i) {
      // File names count from 1 while images count pages from 0: page 0 of "trees" is
      // "pages/trees-1.webp".
      manifest_.pages.push_back(
          {fmt::format("pages/{}-{}.webp", name_, i + 1), folder_, pages[i].width, pages[i].height});
      jobs.add([&, i] { files[i] = encode_webp(cache, pages[i]); });
    }
    jobs.run_or_throw();
    return {std::move(manifest_), std::move(files)};
  }

 private:
  /// A folder holds just the parts that its own poses show, so that it depends on no other folder's pages.
  void add_pose(const Pose& pose, const Drawing& drawing, engine::PictureData& picture) {
    picture.rig = number_of(*pose.rig);
    picture.rig_scale = pose.traits.logical_scale();
    picture.loops = !pose.once;
    // Taken after `number_of`, which may add a rig and thereby move the others in memory.
    engine::RigData& rig = manifest_.rigs[static_cast<size_t>(picture.rig)];
    // The frame under construction is not yet in `picture.pose`, so the size of that list is its
    // index: 0 for the first frame, 1 for the second.
    for (const Drawing::Frame& layers : drawing.frames) {
      engine::PoseFrame frame;
      for (const Rig::Joint& joint : pose.rig->joints)
        frame.joints.push_back(to_engine(pose.stance(joint, static_cast<double>(picture.pose.size()))));
      for (const Drawing::Layer& layer : layers) {
        engine::Image& image = rig.parts[layer.part].image;
        // A part enters the atlas when a frame first shows it; later frames and poses of the rig
        // reuse that image. It is added at scale 1, while the pose's scale is kept in `rig_scale`.
        if (image.page < 0) image = atlas_.add(*layer.sprite, 1);
        frame.parts.push_back(static_cast<uint16_t>(layer.part));
      }
      picture.pose.push_back(std::move(frame));
    }
  }

  // Gives a rig its number on first use, and the same number to later poses of that rig. Parts
  // start without an image, and those that no pose here shows stay that way.
  int number_of(const Rig& rig) {
    const auto [known, added] = rig_numbers_.emplace(rig.traits.name, manifest_.rigs.size());
    if (added) {
      engine::RigData& data = manifest_.rigs.emplace_back();
      // The first joint is the root and gets -1 as its parent, whatever the rig says.
      for (const Rig::Joint& joint : rig.joints)
        data.joints.push_back(
            {data.joints.empty() ? -1 : static_cast<int>(joint.parent), {joint.pivot.x, joint.pivot.y}});
      for (const Rig::Part& part : rig.parts) data.parts.push_back({static_cast<int>(part.joint)});
    }
    return known->second;
  }

  std::string name_;
  engine::Folder folder_;
  Atlas atlas_;
  engine::Manifest manifest_;
  std::map<std::string, int> rig_numbers_;
};

// Only drawing runs in parallel. Packing follows the order of the subjects, so the layout does not
// depend on which job ends first.
BakedFolder bake_afresh(Library& library, const Cache& cache, const FolderSource& folder) {
  Studio studio(library, cache);
  std::vector<Drawing> drawings(folder.subjects.size());
  Jobs jobs;
  for (size_t i = 0; i < drawings.size(); ++i) jobs.add([&, i] { drawings[i] = studio.draw(folder.subjects[i]); });
  jobs.run_or_throw();

  Packer packer(folder.name);
  for (size_t i = 0; i < drawings.size(); ++i) packer.add(folder.subjects[i], drawings[i]);
  for (const FontSource& font : folder.fonts) packer.add(font);
  return packer.finish(cache);
}

/// The text of every file that has a say in the folder's pictures and fonts.
std::string inputs_of(Library& library, const FolderSource& folder) {
  // Maps drop the duplicates among subjects that share a sheet or file, and sort by name, so the
  // same sources give the same text and hence the same digest.
  std::map<std::string, const Sheet*> sheets;
  std::map<std::string, fs::path> files;
  for (const Subject& subject : folder.subjects) {
    const Pose* pose = std::get_if<Pose>(&subject.source);
    const Sheet* sheet = pose ? pose->rig->sheet : std::get<Element>(subject.source).sheet;
    if (!sheets.contains(sheet->name()))
      for (const Sheet* used : library.scope(*sheet)) sheets[used->name()] = used;
    // A pose also depends on its own files, besides the sheets that its rig draws on.
    if (pose)
      for (const fs::path& file : pose->files) files[library.name_of(file)] = file;
  }
  for (const FontSource& font : folder.fonts) files[font.file] = font.file;
  if (!folder.fonts.empty()) files["fonts"] = library.root() / "fonts.toml";

  // The empty manifest stands for the version of its format.
  std::string inputs = fmt::format("folder {} {} {}", folder_version, engine::encode_manifest({}), folder.name);
  // The names are included because they end up in the manifest.
  for (const std::string& name : folder.picture_names()) inputs += " " + name;
  for (const auto& [name, sheet] : sheets) inputs += name + sheet->text();
  for (const auto& [name, file] : files) inputs += name + read_file(file);
  return inputs;
}

// Gives a folder only if the manifest and all its pages are still cached. A single missing page
// counts as a miss, and the folder is baked again.
std::optional<BakedFolder> find_baked(const Cache& cache, const std::string& key) {
  const auto manifest = cache.find(key);
  if (!manifest) return {};
  BakedFolder baked{engine::decode_manifest(*manifest), {}};
  for (const engine::PageData& page : baked.manifest.pages) {
    auto file = cache.find(key + page.file);
    if (!file) return {};
    baked.pages.push_back(*std::move(file));
  }
  return baked;
}

}  // namespace

BakedFolder bake_folder(Library& library, const Cache& cache, const FolderSource& folder) {
  const std::string key = digest(inputs_of(library, folder));
  if (auto kept = find_baked(cache, key)) return *std::move(kept);
  BakedFolder baked = bake_afresh(library, cache, folder);
  // Pages are stored before the manifest, which serves as the sign that the entry is complete. If
  // storing stops halfway, the next run finds no manifest and bakes afresh.
  for (size_t i = 0; i < baked.pages.size(); ++i) cache.store(key + baked.manifest.pages[i].file, baked.pages[i]);
  cache.store(key, engine::encode_manifest(baked.manifest));
  return baked;
}

// Numbers are shifted by what `whole` holds so far, so this must happen before the part's pages
// and rigs are moved in. With 3 pages there already, page 0 becomes 3. Negative numbers mean that
// there is no page or rig, and stay as they are.
void append(engine::Manifest& whole, engine::Manifest part) {
  each_image(part, [&](engine::Image& image) {
    if (image.page >= 0) image.page += static_cast<int>(whole.pages.size());
  });
  for (engine::PictureData& picture : part.pictures)
    if (picture.rig >= 0) picture.rig += static_cast<int>(whole.rigs.size());
  std::ranges::move(part.pages, std::back_inserter(whole.pages));
  std::ranges::move(part.rigs, std::back_inserter(whole.rigs));
  std::ranges::move(part.pictures, std::back_inserter(whole.pictures));
  std::ranges::move(part.sounds, std::back_inserter(whole.sounds));
  std::ranges::move(part.fonts, std::back_inserter(whole.fonts));
}

}  // namespace bake
