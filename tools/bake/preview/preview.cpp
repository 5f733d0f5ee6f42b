/*
 * Renders pictures and poses for looking at, as contact sheets, as lines of text or as one whole
 * scene. The gallery, the strip and the list share a Viewer: subjects_in reads files, draw renders
 * the subjects as parallel jobs, and both add to the same faults, which the command returns at its
 * end. scene goes its own way, composing one SVG and writing it out or rasterising it.
 */
#include "preview/preview.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/error.h"
#include "base/files.h"
#include "base/jobs.h"
#include "base/text.h"
#include "pictures/compose.h"
#include "preview/contact_sheet.h"

namespace bake {
namespace {

// The largest that a frame is shown, in pixels.
constexpr double backdrop_size = 930;
constexpr double gallery_size = 610;
constexpr double strip_size = 360;

/// Renders what it is given and gathers the faults of whatever cannot be.
class Viewer {
 public:
  explicit Viewer(const fs::path& path) : library(Library::root_for(path)) {}

  // Subjects that come from a sheet point into the library, so they must not outlive the viewer.
  std::vector<Subject> subjects_in(const std::vector<fs::path>& files) {
    std::vector<Subject> subjects;
    for (const fs::path& file : files) {
      try {
        std::ranges::move(read_subjects(library, file), std::back_inserter(subjects));
      } catch (const Error& fault) {
        faults.emplace_back(fault.what());
      }
    }
    return subjects;
  }

  std::vector<Drawing> draw(const std::vector<Subject>& subjects) {
    Studio studio(library, Cache::for_previews());
    std::vector<Drawing> drawings(subjects.size());
    Jobs jobs;
    // Each job fills only its own slot, so the drawings keep the order of their subjects however
    // the jobs finish.
    for (size_t i = 0; i < subjects.size(); ++i) jobs.add([&, i] { drawings[i] = studio.draw(subjects[i]); });
    std::ranges::move(jobs.run(), std::back_inserter(faults));
    // A failed job leaves its slot without frames. These must go, since the gallery asks for frame
    // 0 of whatever it is given.
    std::erase_if(drawings, [](const Drawing& drawing) { return drawing.frames.empty(); });
    return drawings;
  }

  void save(const ContactSheet& sheet, const fs::path& out) {
    const std::vector<fs::path> pages = sheet.save(out);
    if (pages.empty()) faults.emplace_back("there are no pictures to show");
    for (const fs::path& page : pages) fmt::print("{}\n", page.string());
  }

  Library library;
  Faults faults;
};

// Gives "64x128" for a single frame and "64x128 8f" for eight.
std::string measures(const Drawing& drawing) {
  const size_t frames = drawing.frames.size();
  return fmt::format("{:.0f}x{:.0f}{}", drawing.box.width(), drawing.box.height(),
                     frames > 1 ? fmt::format(" {}f", frames) : "");
}

/// What a scene shows: its viewBox, or else its width and height, or else the screen.
Box view_of(pugi::xml_node root) {
  // A viewBox of "10 20 300 200" gives a box from (10, 20) to (310, 220). Unless there are exactly
  // four numbers, it is passed over.
  const std::vector<double> v = to_numbers(root.attribute("viewBox").value());
  if (v.size() == 4) return {v[0], v[1], v[0] + v[2], v[1] + v[3]};
  return {0, 0, root.attribute("width").as_double(1920), root.attribute("height").as_double(1080)};
}

}  // namespace

// The first path decides the root of the library for all of them, so `paths` must not be empty.
Faults gallery(const std::vector<fs::path>& paths, const fs::path& out) {
  Viewer viewer(paths.front());
  std::vector<fs::path> files;
  for (const fs::path& path : paths) std::ranges::move(files_below(path), std::back_inserter(files));
  std::vector<Drawing> drawings = viewer.draw(viewer.subjects_in(files));
  // Rows of like heights waste less of the page.
  std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) {
    // Heights from 128 up to 256 give 7, those from there up to 512 give 8, and lower ones count
    // as 128. The tallest class comes first, and within a class the stable sort keeps the order of
    // reading.
    return std::floor(std::log2(std::max(drawing.box.height(), 128.0)));
  });

  // The sheet keeps pointers to the drawings, so the vector must not change from here until the
  // sheet is saved.
  ContactSheet sheet;
  for (const Drawing& drawing : drawings)
    sheet.add(drawing, 0, drawing.traits.backdrop() ? backdrop_size : gallery_size,
              {drawing.traits.name, measures(drawing)});
  viewer.save(sheet, out);
  return viewer.faults;
}

Faults strip(const fs::path& assets, const std::vector<std::string>& names, const fs::path& out) {
  Viewer viewer(assets);
  // A set, since one file may hold several of the names and should be read only once.
  std::set<fs::path> files;
  for (const std::string& name : names) {
    // Searching the text first saves reading each sheet. A .poses file may mention a name without
    // defining it, so the exact comparison further down decides.
    for (const fs::path& file : viewer.library.files_mentioning(".svg", "id=\"" + name + '"')) files.insert(file);
    for (const fs::path& file : viewer.library.files_mentioning(".poses", name)) files.insert(file);
  }
  const std::vector<Subject> known = viewer.subjects_in({files.begin(), files.end()});
  std::vector<Subject> wanted;
  // Going through the names keeps the order asked for, and a name given twice is shown twice.
  // Where several subjects share a name, the first one read is taken.
  for (const std::string& name : names) {
    const auto found = std::ranges::find(known, name, [](const Subject& subject) { return subject.traits.name; });
    if (found == known.end())
      viewer.faults.push_back("there is no picture " + name);
    else
      wanted.push_back(*found);
  }

  const std::vector<Drawing> drawings = viewer.draw(wanted);
  ContactSheet sheet;
  for (const Drawing& drawing : drawings) {
    // The first frame bears the name and the later ones their index, counted from 0.
    for (size_t frame = 0; frame < drawing.frames.size(); ++frame)
      sheet.add(drawing, frame, strip_size, {frame == 0 ? drawing.traits.name : std::to_string(frame)});
    // Starts the next drawing on a row of its own. A long one may already have flowed over
    // several.
    sheet.end_row();
  }
  viewer.save(sheet, out);
  return viewer.faults;
}

Faults scene(const fs::path& file, const fs::path& out, std::optional<int> size) {
  // When run from a folder that has the assets in it, a scene from elsewhere can use them too.
  // Otherwise the root is sought from the scene itself.
  Library library(Library::root_for(fs::exists("assets/palette.svg") ? "assets" : file));
  const Sheet& sheet = library.sheet(file);
  std::vector<std::string> missing;
  const std::string svg = compose_scene(library, sheet, missing);
  const Box view = view_of(sheet.root());
  if (out.extension() == ".svg") {
    write_file(out, svg_document(svg, view));
  } else {
    // Without `size`, the width and height attributes set the pixels, and the view stands in for
    // one that is absent: a viewBox 400 by 300 and no attributes give 400x300.
    const Bitmap picture =
        render_region(svg, view, size.value_or(sheet.root().attribute("width").as_int(static_cast<int>(view.width()))),
                      size.value_or(sheet.root().attribute("height").as_int(static_cast<int>(view.height()))));
    if (out.extension() == ".bmp")
      picture.save_bmp(out);
    else
      picture.save_png(out);
  }
  // The set drops repeats and sorts the ids. Missing ones are only mentioned and do not count as
  // faults.
  for (const std::string& id : std::set(missing.begin(), missing.end())) fmt::print("left out: #{}\n", id);
  return {};
}

Faults list_pictures(const fs::path& path) {
  Viewer viewer(path);
  for (const Drawing& drawing : viewer.draw(viewer.subjects_in(files_below(path)))) {
    const Traits& traits = drawing.traits;
    // Boxes are measured in design units but listed in logical ones.
    const Box box = drawing.box.scaled(traits.logical_scale());
    const Box hit = drawing.hit.scaled(traits.logical_scale());
    // The origin is given from the top left corner of the box: a left of -32 and a top of -40
    // print as 32,40. Rounding to integers also avoids printing "-0".
    std::string line = fmt::format("{}  {:.0f}x{:.0f} origin {},{}", traits.name, box.width(), box.height(),
                                   std::lround(-box.left), std::lround(-box.top));
    if (hit != box) line += fmt::format(" hit {:.0f} {:.0f} {:.0f} {:.0f}", hit.left, hit.top, hit.right, hit.bottom);
    if (traits.drawn_at != 1) line += fmt::format(" at {:.4g}", traits.drawn_at);
    if (traits.frames > 1) line += fmt::format(" frames {}", traits.frames);
    if (traits.halves) line += " +_l,_r";
    if (traits.invisible) line += " invisible";
    fmt::print("{}  {}\n", line, traits.title);
  }
  return viewer.faults;
}

}  // namespace bake
