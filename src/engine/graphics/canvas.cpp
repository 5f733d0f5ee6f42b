/*
 * Records drawing calls as strokes and leaves the making of pixels for later. Between
 * begin_frame() and end_frame() strokes go to the frame's layer, except while paint() redirects
 * them to the layer of a surface. render() hands the recorded frame to the painter, while
 * shown_texts() and shown() walk the same strokes to tell what can be seen. Beside the strokes
 * runs a list of held asset folders: drawing a picture may add to it, and the loading calls pass
 * it on to the painter's textures.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/library.h"
#include "engine/graphics/layer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

// With no move, scale or turn, placed() just puts the corners in order: (5, 5) to (2, 2) becomes
// (2, 2) to (5, 5).
Box upright(const Box& area) { return placed(area, {}, {}, 0); }

// A copy with alpha 0 still counts, because it replaces what lies beneath it.
bool shows(Scale scale, double alpha, Blend blend) {
  return scale.x != 0 && scale.y != 0 && (alpha > 0 || blend == Blend::copy);
}

bool shows(const Paint& paint) { return shows({}, paint.alpha, paint.blend); }

/// The folder whose pages hold a picture's pixels; for a pose that is its rig's.
Folder pixels_folder(const Manifest& manifest, const PictureData& picture) {
  // The first part that lies on a page decides for the whole rig. A negative page means no pixels
  // there, and if no image has a page the empty folder tells add_picture() to draw nothing.
  if (picture.rig >= 0)
    for (const FigurePart& part : manifest.rigs[picture.rig].parts)
      if (part.image.page >= 0) return manifest.pages[part.image.page].folder;
  for (const Image& image : picture.images)
    if (image.page >= 0) return manifest.pages[image.page].folder;
  return {};
}

void add_once(std::vector<Folder>& folders, Folder folder) {
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
}

std::vector<Folder> font_folders(const Manifest& manifest) {
  std::vector<Folder> folders;
  for (const FontData& font : manifest.fonts)
    for (const Glyph& glyph : font.glyphs)
      if (glyph.image.page >= 0) add_once(folders, manifest.pages[glyph.image.page].folder);
  return folders;
}

/// Calls `visit(stroke, to_screen, seen)` for every text and picture of a layer and of the surfaces drawn on it.
/// `outer` brings the layer's area to the screen, of which `window` can be seen.
template <class OnText, class OnPicture>
struct Visit {
  OnText text;
  OnPicture picture;
  void operator()(const stroke::Text& each, const Transform& to_screen, const Box& seen) const {
    text(each, to_screen, seen);
  }
  void operator()(const stroke::Picture& each, const Transform& to_screen, const Box& seen) const {
    picture(each, to_screen, seen);
  }
};
// Spelled out for the compilers that do not yet deduce an aggregate's arguments, such as the web build's.
template <class OnText, class OnPicture>
Visit(OnText, OnPicture) -> Visit<OnText, OnPicture>;

template <class Visitor>
void walk(const Layer& layer, const Transform& outer, const Box& window, const Visitor& visit) {
  Transform to_screen = outer;
  Box seen = window;
  for (const Stroke& each : layer.strokes) {
    if (const auto* view = std::get_if<stroke::View>(&each)) {
      // Starts from `outer`, not from the current transform, so a view replaces the one before it
      // instead of adding to it.
      to_screen = outer * Transform::fitting(view->area, layer.area);
    } else if (const auto* clip = std::get_if<stroke::Clip>(&each)) {
      // Overlaps with the whole window, not with the previous clip: clipped() has already narrowed
      // nested areas, and a stroke without an area must open the window up again.
      seen = clip->area ? overlap(window, to_screen(*clip->area)) : window;
    } else if (const auto* surface = std::get_if<stroke::Surface>(&each)) {
      const Box& area = surface->layer->area;
      // The rightmost step comes first: the layer's top left corner moves to (0, 0), is scaled and
      // turned there, and then lands at `at`. A layer that starts at (100, 50) thus has that very
      // point at `at`.
      const Transform inner = to_screen * Transform::placing(surface->at, surface->look.scale, surface->look.angle) *
                              Transform::placing(-area.top_left());
      walk(*surface->layer, inner, overlap(seen, upright(inner(area))), visit);
    } else if (const auto* text = std::get_if<stroke::Text>(&each)) {
      visit(*text, to_screen, seen);
    } else if (const auto* picture = std::get_if<stroke::Picture>(&each)) {
      visit(*picture, to_screen, seen);
    }
  }
}

void gather_texts(const Layer& frame, std::vector<ShownText>& texts) {
  constexpr double copy_offset = 8;
  const Visit visit{
      [&](const stroke::Text& text, const Transform& to_screen, const Box& seen) {
        const Point middle = TextLayout(*text.font, text.text, text.style).block().centre();
        const Point centre = to_screen(Transform::placing(text.at, text.style.scale, text.style.angle)(middle));
        if (!seen.contains(centre)) return;
        // A text repeated less than 8 units from the one just before it, as a shadow is, counts
        // once, at the place of the later copy. A different text in between makes them count as
        // two.
        if (!texts.empty() && texts.back().text == text.text && distance(texts.back().centre, centre) < copy_offset)
          texts.pop_back();
        texts.push_back({text.text, centre});
      },
      [](const stroke::Picture&, const Transform&, const Box&) {},
  };
  walk(frame, {}, frame.area, visit);
}

}  // namespace

struct Canvas::State {
  /// Room for the strokes of the busiest frames (snow in a room with two windows draws some eight hundred), so that
  /// the frame's list is made once and the heap stays level from the first frame on.
  static constexpr std::size_t busy_frame = 2048;

  State(const Library& assets, Renderer& renderer, Threads threads)
      : library(assets), painter(assets, renderer, threads) {
    frame.strokes.reserve(busy_frame);
  }

  template <class AnyStroke>
  void add(AnyStroke&& stroke) {
    if (layer != nullptr) layer->strokes.emplace_back(std::forward<AnyStroke>(stroke));
  }

  const Library& library;
  Painter painter;
  // Text strokes do not check for their folder as picture strokes do, so the fonts' folders are
  // part of what keep_only() starts from. This must stay between `library` and `held`, as members
  // are initialised in the order they are declared.
  const std::vector<Folder> always_held = font_folders(library.manifest());
  std::vector<Folder> held = always_held;
  Layer frame{.area = {0, 0, 1152, 648}};
  PixelSize render_size{1920, 1080};
  Layer* layer = nullptr;  ///< where strokes go; outside the draw passes they go nowhere
  std::optional<Box> clip;
};

Point Surface::size() const { return layer_ ? layer_->area.size() : Point{}; }

Canvas::Canvas(const Library& library, Renderer& renderer, Threads threads)
    : state_(std::make_unique<State>(library, renderer, threads)) {}
Canvas::~Canvas() = default;

void Canvas::draw(Picture picture, Point at, const Look& look) { add_picture(picture, at, look, nullptr); }

void Canvas::draw_part(Picture picture, const Box& part, Point at, const Look& look) {
  if (is_empty(part)) return;
  const Box& box = state_->library.box(picture);
  // `part` counts from the picture's top left corner, while the library's box counts from its
  // origin.
  const Box around_origin = part + box.top_left();
  const Box shown = overlap(around_origin, box);
  // Uses the corner from before the trimming, so a part that reaches past the picture keeps its
  // place. With the box's left at -20 and the part's at 5, the corner is at -15; drawn at 100, the
  // origin goes to 115 and the part begins at 100.
  add_picture(picture, at - turned(around_origin.top_left() * look.scale, look.angle), look, &shown);
}

void Canvas::draw_stretched(Picture picture, const Box& area, const Look& look) {
  const Box& box = state_->library.box(picture);
  // An empty box would make the scale below divide by zero.
  if (is_empty(box)) return;
  Look stretched = look;
  // Replaces the scale of the look: a picture 50 wide over an area 200 wide gets 4. A turned
  // picture pivots on the area's top left corner.
  stretched.scale = {area.width() / box.width(), area.height() / box.height()};
  draw(picture, area.top_left() - turned(box.top_left() * stretched.scale, look.angle), stretched);
}

void Canvas::add_picture(Picture picture, Point at, const Look& look, const Box* part) {
  // Comes before the folder check, so a picture drawn outside a pass, or invisibly, neither holds
  // its folder nor reports a late load.
  if (state_->layer == nullptr || !picture || !shows(look.scale, look.alpha, look.blend)) return;
  const PictureData& data = state_->library[picture];
  const Folder folder = pixels_folder(state_->library.manifest(), data);
  if (!folder) return;
  // The folder joins the list before the callback runs, so each is reported once until keep_only()
  // or flush() drops it.
  if (std::ranges::find(state_->held, folder) == state_->held.end()) {
    state_->held.push_back(folder);
    if (on_late_load) on_late_load(folder, data.name);
  }
  // The stroke points into the library, which must therefore outlive it, but it copies `part`,
  // which is a local of the caller.
  state_->add(stroke::Picture{&data, at, look, part != nullptr ? std::optional(*part) : std::nullopt});
}

void Canvas::fill(const Box& area, const Paint& paint) { fill_gradient(area, paint, paint); }

void Canvas::fill_gradient(const Box& area, const Paint& top, const Paint& bottom) {
  // One visible edge is enough, as a gradient may fade to nothing.
  if (shows(top) || shows(bottom)) state_->add(stroke::Rectangle{upright(area), top, bottom});
}

void Canvas::fill_ellipse(const Box& area, const Paint& paint, int segments) {
  if (shows(paint) && !is_empty(upright(area)))
    state_->add(stroke::Ellipse{upright(area), 1, std::max(3, segments), paint});
}

void Canvas::fill_sector(Point centre, double radius, double share, const Paint& paint) {
  constexpr int segments = 64;
  if (shows(paint) && radius > 0 && share > 0)
    state_->add(stroke::Ellipse{Box::around(centre, radius, radius), std::min(share, 1.0), segments, paint});
}

void Canvas::fill_triangle(Point a, Point b, Point c, const Paint& paint) {
  if (shows(paint)) state_->add(stroke::Triangle{{a, b, c}, paint});
}

void Canvas::scanlines(const Box& area, double strength) { state_->add(stroke::Scanlines{area, strength}); }

void Canvas::text(std::string_view text, Point at, const TextStyle& style) {
  if (!text.empty() && shows(style.scale, style.alpha, style.blend))
    state_->add(stroke::Text{&state_->library[style.font], std::string(text), at, style});
}

Point Canvas::measure(std::string_view text, const TextStyle& style) const {
  const Point size = TextLayout(state_->library[style.font], text, style).block().size() * style.scale;
  // A mirroring scale would make the size negative. The angle of the style plays no part.
  return {std::abs(size.x), std::abs(size.y)};
}

void Canvas::paint(Surface& surface, const Box& area, const std::function<void()>& drawing) {
  // A new layer each time, so strokes that already refer to the surface's previous drawing keep it
  // as it was.
  auto layer = std::make_shared<Layer>(Layer{.area = area});
  Layer* const outer_layer = std::exchange(state_->layer, layer.get());
  // The outer clip is in the outer layer's coordinates and means nothing inside the surface. Layer
  // and clip both come back after the callback, so paint() can be nested, and it works outside the
  // draw passes too.
  const auto outer_clip = std::exchange(state_->clip, std::nullopt);
  drawing();
  state_->layer = outer_layer;
  state_->clip = outer_clip;
  // Assigned after the drawing, so the callback can still draw the surface's old content into the
  // new one. An empty area leaves the surface without a layer, and drawing it then does nothing.
  surface.layer_ = is_empty(area) ? nullptr : std::move(layer);
}

void Canvas::draw(const Surface& surface, Point at, const Look& look) {
  if (surface && shows(look.scale, look.alpha, look.blend)) state_->add(stroke::Surface{surface.layer_, at, look});
}

void Canvas::draw_rippled(const Surface& surface, Point at, const Ripple& ripple, double alpha) {
  if (surface) state_->add(stroke::Surface{surface.layer_, at, {.alpha = alpha}, ripple});
}

std::string Canvas::png(const Surface& surface) {
  // Pixels per unit of the frame: 1920 over 1152 is about 1.67.
  return surface ? state_->painter.png(*surface.layer_, state_->render_size.width / state_->frame.area.width()) : "";
}

void Canvas::clipped(const Box& area, const std::function<void()>& drawing) {
  const auto outer = state_->clip;
  // Nested clips narrow each other: 0 to 100 inside 50 to 200 leaves 50 to 100. Without an outer
  // clip the area overlaps itself and stays whole.
  state_->clip = overlap(area, outer.value_or(area));
  state_->add(stroke::Clip{state_->clip});
  drawing();
  state_->clip = outer;
  // Clip strokes hold until the next one, so the outer clip has to be recorded again; with none,
  // the whole layer shows.
  state_->add(stroke::Clip{outer});
}

void Canvas::keep_only(std::span<const Folder> folders) {
  state_->held = state_->always_held;
  for (const Folder folder : folders) add_once(state_->held, folder);
  // hold() is given the complete list, not the change.
  state_->painter.textures().hold(state_->held);
}

void Canvas::prefetch(Folder folder) {
  add_once(state_->held, folder);
  state_->painter.textures().hold(state_->held);
}

void Canvas::load_some() { state_->painter.textures().load_some(); }

bool Canvas::finish_loading() { return state_->painter.textures().finish_loading(); }

void Canvas::flush(Folder folder) {
  // This can drop a font's folder as well; the next keep_only() brings it back.
  std::erase(state_->held, folder);
  state_->painter.textures().hold(state_->held);
}

std::vector<ShownText> Canvas::shown_texts() const {
  std::vector<ShownText> texts;
  gather_texts(state_->frame, texts);
  return texts;
}

std::vector<ShownPicture> Canvas::shown(Picture picture) const {
  std::vector<ShownPicture> places;
  // Pictures are compared by the address of their library data. An empty picture stays null and
  // matches no stroke.
  const PictureData* wanted = picture ? &state_->library[picture] : nullptr;
  const Visit visit{
      [](const stroke::Text&, const Transform&, const Box&) {},
      [&](const stroke::Picture& drawn, const Transform& to_screen, const Box& seen) {
        const Point origin = to_screen(drawn.at);
        // The origin decides, not the extent: a picture that reaches into view from an origin
        // outside it is left out.
        if (drawn.picture == wanted && seen.contains(origin)) places.push_back({origin, drawn.look.angle});
      },
  };
  walk(state_->frame, {}, state_->frame.area, visit);
  return places;
}

void Canvas::begin_frame(const Box& screen, PixelSize render_size) {
  state_->frame.area = screen;
  // Clearing keeps the vector's memory, so the room reserved at the start serves every frame.
  state_->frame.strokes.clear();
  state_->render_size = render_size;
  state_->layer = &state_->frame;
}

void Canvas::look_through(const Box& view) { state_->add(stroke::View{view}); }

// The strokes stay in the frame, where render(), shown_texts() and shown() can read them until the
// next begin_frame().
void Canvas::end_frame() { state_->layer = nullptr; }

void Canvas::render(Colour background) { state_->painter.show(state_->frame, state_->render_size, background); }

}  // namespace engine
