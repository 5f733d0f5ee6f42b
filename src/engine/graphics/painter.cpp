/*
 * Turns the noted strokes of a layer into batches for the renderer. A frame first looks for a
 * start that has not changed and can be copied from a kept picture, then gives pixels to the
 * surfaces it still needs, and then paints the remaining strokes in order. Surfaces are layers too
 * and go through the same painting, nested ones first. The batcher's target is shared by all of
 * this, so whoever changes it in the middle of a painting must put it back.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/library.h"
#include "engine/graphics/text_layout.h"
#include "engine/numbers.h"

namespace engine {
namespace {

Box whole(PixelSize size) { return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}; }

Box on_whole_pixels(const Box& box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

Paint paint_of(const Look& look) { return {look.tint, look.alpha, look.blend}; }

/// The upright box of whole pixels around the parts of a figure.
Box bounds_of(std::span<const PosedPart> parts, const Transform& to_pixels) {
  constexpr double far = std::numeric_limits<double>::max();
  // Starts inside out, so that the first corner sets all four sides.
  Box bounds{far, far, -far, -far};
  for (const PosedPart& part : parts) {
    const auto [left, top, right, bottom] = part.image->area;
    for (const Point corner : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
      const Point at = to_pixels(part.placing(corner));
      bounds = {std::min(bounds.left, std::floor(at.x)), std::min(bounds.top, std::floor(at.y)),
                std::max(bounds.right, std::ceil(at.x)), std::max(bounds.bottom, std::ceil(at.y))};
    }
  }
  return bounds;
}

/// Sizes come in steps, so that a moving figure finds the same target again in the next frame.
PixelSize scratch_size_for(const Box& pixels) {
  // The division drops the remainder and one step is added, so there is always room to spare: 100
  // pixels give 128, and 128 give 256.
  constexpr int step = 128;
  return {(rounded(pixels.width()) / step + 1) * step, (rounded(pixels.height()) / step + 1) * step};
}

bool same(const Layer& one, const Layer& other);

// A ripple's time is compared too, so a ripple that moves makes the surface count as changed.
bool same(const stroke::Surface& one, const stroke::Surface& other) {
  return one.at == other.at && one.look == other.look && one.ripple == other.ripple && same(*one.layer, *other.layer);
}

/// Whether two strokes make the same pixels. A surface counts by what was drawn on it.
bool same(const Stroke& one, const Stroke& other) {
  // Strokes of different kinds never match, and std::get below relies on both holding the same
  // kind.
  if (one.index() != other.index()) return false;
  return std::visit(
      [&]<class Kind>(const Kind& mine) {
        const Kind& theirs = std::get<Kind>(other);
        if constexpr (std::is_same_v<Kind, stroke::Surface>)
          return same(mine, theirs);
        else
          return mine == theirs;
      },
      one);
}

// The number of strokes, counted from the front, that are the same in both: A B C against A B D
// gives 2.
std::size_t common_start(std::span<const Stroke> one, std::span<const Stroke> other) {
  const auto [ends, _] = std::ranges::mismatch(one, other, [](const auto& a, const auto& b) { return same(a, b); });
  return static_cast<std::size_t>(ends - one.begin());
}

bool same(const Layer& one, const Layer& other) {
  // A surface that was not repainted is usually the same object, which spares the walk through its
  // strokes.
  return &one == &other || (one.area == other.area && one.strokes.size() == other.strokes.size() &&
                            common_start(one.strokes, other.strokes) == one.strokes.size());
}

}  // namespace

Painter::Painter(const Library& library, Renderer& renderer, Threads threads)
    : library_(library), renderer_(renderer), batcher_(renderer), textures_(library, renderer, threads) {}

void Painter::show(const Layer& frame, PixelSize render_size, Colour background) {
  const Box window = whole(renderer_.window_size());
  const Box shown = letterbox(frame.area.size(), renderer_.window_size());
  // Stretching a smaller picture over the window costs more than it saves, unless it is much smaller.
  constexpr double width_worth_stretching = 0.7;
  // With a picture 1920 wide in the window the limit is 1344: a render width of 1600 is drawn
  // straight at the window's size, one of 1280 goes through a target of its own.
  const bool straight_to_window = render_size.width >= shown.width() * width_worth_stretching;
  const Box pixels = straight_to_window ? shown : whole(render_size);
  const double density = pixels.width() / frame.area.width();
  const Rgba clear_colour = premultiplied({background});
  // Must come before the surfaces are prepared, since it tells how many strokes need no painting.
  // At most one of the two numbers is above zero.
  const auto [copied, to_keep] = still_strokes(frame, pixels, clear_colour);
  // Otherwise the pictures behind a long dialog would all be let go, and made again in the frame after it.
  textures_.tidy(copied > 0);
  // Done before the frame's own target is set, because giving a surface its pixels leaves the
  // batcher on that surface.
  prepare_surfaces(frame, density, copied);

  const auto between = straight_to_window ? nullptr : textures_.borrow_target(render_size);
  batcher_.set_target({between.get()});
  // The kept picture covers the whole target and replaces what is there, so it stands in for
  // clearing.
  if (copied > 0) {
    const Box all = whole(still_->pixels->size);
    batcher_.patch({still_->pixels.get(), all}, all, {}, {.blend = Blend::copy});
  } else {
    batcher_.clear(clear_colour);
  }
  // The copy must be taken between the two paintings, when the target holds the still strokes and
  // nothing later. If no copy can be made, the frame is finished as usual and nothing is kept.
  if (to_keep > 0) {
    paint(frame, pixels, 0, to_keep);
    if (auto copy = renderer_.copy_of_target())
      still_ = {{frame.area, {frame.strokes.begin(), frame.strokes.begin() + static_cast<std::ptrdiff_t>(to_keep)}},
                std::move(copy),
                pixels,
                clear_colour,
                renderer_.losses(),
                0};
  }
  // Goes on after what was copied or has just been painted.
  paint(frame, pixels, std::max(copied, to_keep));
  batcher_.set_target({});
  if (between) batcher_.patch({between.get(), pixels}, shown, {}, {.blend = Blend::copy});

  // The bars come last, so they also hide what was drawn past the edges of the shown area.
  const Paint black{colour::black};
  for (const Box& bar : {Box{0, 0, window.right, shown.top}, Box{0, shown.bottom, window.right, window.bottom},
                         Box{0, 0, shown.left, window.bottom}, Box{shown.right, 0, window.right, window.bottom}})
    if (!is_empty(bar)) batcher_.rectangle(bar, black, black);
  batcher_.flush();
}

std::string Painter::png(const Layer& layer, double density) {
  if (!renderer_.has_pixels()) return {};
  textures_.tidy();
  give_pixels(layer, density);
  // Giving pixels returns early when they are still good, so the target is set here in either case
  // before it is read.
  batcher_.set_target({layer.pixels.texture.get()});
  std::string bytes = renderer_.png();
  batcher_.set_target({});
  return bytes;
}

Painter::StillStrokes Painter::still_strokes(const Layer& frame, const Box& pixels, Rgba background) {
  // Reading the pixels back holds up a frame. It pays when all of the world stands still, as it does behind a
  // dialog, and it is tried less and less often where that does not last.
  constexpr std::size_t fewest_strokes = 8;
  constexpr int first_wait = 10;
  constexpr int longest_wait = 32 * first_wait;
  constexpr int frames_that_count_as_lasting = 600;
  const std::size_t still = common_start(frame.strokes, last_frame_);
  // Counts the frames in a row whose unchanged start has the same length. If 40 strokes match in
  // one frame and 41 in the next, it begins again at 0.
  steady_frames_ = still == still_last_frame_ ? steady_frames_ + 1 : 0;
  // The copied strokes share ownership of their surfaces' layers, which keeps those alive for the
  // comparison in the next frame.
  last_frame_ = frame.strokes;
  still_last_frame_ = still;

  // The kept picture holds the placing, background and strokes of its own frame, so a difference
  // in one of them, or a loss in the renderer, makes it useless.
  if (still_ && (still_->strokes.area != frame.area || still_->placed != pixels || still_->background != background ||
                 still_->losses != renderer_.losses() ||
                 common_start(frame.strokes, still_->strokes.strokes) < still_->strokes.strokes.size())) {
    // A picture dropped early doubles the wait, from 10 frames to 20, 40 and so on up to 320. One
    // that was shown for 600 frames or more brings it back to 10.
    wait_ = still_->frames_shown >= frames_that_count_as_lasting
                ? first_wait
                : std::min(2 * std::max(wait_, first_wait), longest_wait);
    still_.reset();
  }
  if (still_) ++still_->frames_shown;
  const std::size_t copied = still_ ? still_->strokes.strokes.size() : 0;
  const auto last_view = std::ranges::find_if(frame.strokes.rbegin(), frame.strokes.rend(), [](const Stroke& each) {
    return std::holds_alternative<stroke::View>(each);
  });
  // The index just after the last change of view, or 0 when there is none. The unchanged start
  // must reach beyond it, so that what was drawn under the earlier views stands still as a whole.
  const auto screen_begins = static_cast<std::size_t>(frame.strokes.rend() - last_view);
  if (steady_frames_ < std::max(wait_, first_wait) || still < fewest_strokes || still <= screen_begins ||
      still <= copied)
    return {copied, 0};
  // A longer start replaces the shorter one. This frame is painted from its first stroke, so that
  // the new picture can be taken on the way.
  still_.reset();
  return {0, still};
}

// Surfaces among the first `from` strokes are left out, as they are already part of the copied
// picture.
void Painter::prepare_surfaces(const Layer& layer, double density, std::size_t from) {
  for (const Stroke& each : std::span(layer.strokes).subspan(std::min(from, layer.strokes.size())))
    if (const auto* surface = std::get_if<stroke::Surface>(&each)) give_pixels(*surface->layer, density);
}

void Painter::give_pixels(const Layer& layer, double density) {
  // Pixels are made again only for another density or after the renderer has lost something.
  if (layer.pixels.density == density && layer.pixels.losses == renderer_.losses()) return;
  // Nested surfaces come first: they change the batcher's target, and their textures must be there
  // when this layer is painted.
  prepare_surfaces(layer, density);
  // A very small surface still gets one pixel each way.
  const PixelSize size{std::max(1, rounded(layer.area.width() * density)),
                       std::max(1, rounded(layer.area.height() * density))};
  layer.pixels = {textures_.borrow_target(size), density, renderer_.losses()};
  batcher_.set_target({layer.pixels.texture.get()});
  batcher_.clear({});
  paint(layer, whole(size));
}

// Paints the strokes from `from` up to `to`. Those before `from` are not drawn, but their views
// and clips are replayed, since later strokes depend on them: starting at 12, a view set at 3
// still holds.
void Painter::paint(const Layer& layer, const Box& pixels, std::size_t from, std::size_t to) {
  Easel easel{pixels, Transform::fitting(layer.area, pixels)};
  for (std::size_t i = 0; i < std::min(to, layer.strokes.size()); ++i) {
    const Stroke& each = layer.strokes[i];
    if (i >= from) {
      std::visit([&](const auto& one) { this->paint(one, easel); }, each);
    } else if (const auto* view = std::get_if<stroke::View>(&each)) {
      paint(*view, easel);
    } else if (const auto* clip = std::get_if<stroke::Clip>(&each)) {
      paint(*clip, easel);
    }
  }
  batcher_.flush();
}

// A view replaces the one before it rather than adding to it, because it is fitted to the layer's
// full pixel area again.
void Painter::paint(const stroke::View& view, Easel& easel) {
  easel.to_pixels = Transform::fitting(view.area, easel.pixels);
}

void Painter::paint(const stroke::Clip& clip, const Easel& easel) {
  batcher_.set_clip(clip.area ? std::optional(on_whole_pixels(easel.to_pixels(*clip.area))) : std::nullopt);
}

void Painter::paint(const stroke::Picture& picture, const Easel& easel) {
  const Look& look = picture.look;
  const Transform to_pixels = easel.to_pixels * Transform::placing(picture.at, look.scale, look.angle);
  if (picture.picture->rig >= 0) return paint_figure(picture, to_pixels, easel);
  const auto& images = picture.picture->images;
  // Wraps round the number of images: with four of them, frame 5 shows the one at index 1. The
  // tolerance keeps a value just below a whole number from showing the image before.
  const auto frame =
      static_cast<std::size_t>(wrapped(look.frame.value + tolerance, static_cast<double>(images.size())));
  paint_image(images[frame], to_pixels, paint_of(look), look.filter, picture.part);
}

void Painter::paint_image(const Image& image, const Transform& to_pixels, Paint paint, Filter filter,
                          const std::optional<Box>& part) {
  const Box area = part ? overlap(image.area, *part) : image.area;
  if (image.page < 0 || is_empty(area)) return;
  // Pixels on the target for each pixel of the image, along the axis that needs more. An image 100
  // pixels wide that covers 50 units, at 4 pixels a unit, has a zoom of 2.
  const double zoom = std::max(distance({}, to_pixels.across) * image.area.width() / image.width,
                               distance({}, to_pixels.down) * image.area.height() / image.height);
  std::optional<Patch> found = textures_.patch(image, filter, zoom);
  // An image without a patch is left out of this painting, and the others go on.
  if (!found) return;
  Patch& patch = *found;
  // The part is cut from the texture in proportion: if 100 units lie on 200 texels, the units from
  // 10 to 30 take the texels from 20 to 60.
  if (part) patch.texels = Transform::fitting(image.area, patch.texels)(area);
  // With nothing to show through, copying gives the same pixels as blending.
  if (image.opaque && paint.blend == Blend::normal && paint.alpha >= 1) paint.blend = Blend::copy;
  batcher_.patch(patch, area, to_pixels, paint);
}

void Painter::paint_figure(const stroke::Picture& figure, const Transform& to_pixels, const Easel& easel) {
  const Look& look = figure.look;
  const auto parts = pose_figure(library_.manifest().rigs[figure.picture->rig], *figure.picture, look.frame.value);
  // At full alpha the parts simply cover one another, so no extra target is needed.
  if (look.alpha >= 1 && look.blend == Blend::normal && !figure.part)
    return paint_parts(parts, to_pixels, look.tint, look.filter);

  // Overlapping parts would show through one another, so the figure is put together first and blended as one.
  Box pixels = overlap(bounds_of(parts, to_pixels), easel.pixels);
  if (figure.part) pixels = overlap(pixels, on_whole_pixels(placed(to_pixels(*figure.part), {}, {}, 0)));
  if (is_empty(pixels)) return;
  const auto scratch = textures_.borrow_target(scratch_size_for(pixels));
  // The figure may belong to the frame or to a surface, so the target in use is remembered and put
  // back before the result is blended.
  const Batcher::Target interrupted = batcher_.target();
  batcher_.set_target({scratch.get()});
  batcher_.clear({});
  // The box's corner moves to the scratch target's origin. The parts stay white because the tint
  // comes once, with the finished figure.
  paint_parts(parts, Transform::placing(-pixels.top_left()) * to_pixels, colour::white, look.filter);
  batcher_.set_target(interrupted);
  // The target is usually larger than the figure, so just the used corner is taken.
  batcher_.patch({scratch.get(), Box::between({}, pixels.size())}, pixels, {}, paint_of(look));
}

void Painter::paint_parts(std::span<const PosedPart> parts, const Transform& to_pixels, Colour tint, Filter filter) {
  for (const PosedPart& part : parts) paint_image(*part.image, to_pixels * part.placing, {tint, part.alpha}, filter);
}

void Painter::paint(const stroke::Rectangle& rectangle, const Easel& easel) {
  batcher_.rectangle(easel.to_pixels(rectangle.area), rectangle.top, rectangle.bottom);
}

void Painter::paint(const stroke::Ellipse& ellipse, const Easel& easel) {
  const Box pixels = easel.to_pixels(ellipse.area);
  const Scale radii{pixels.width() / 2, pixels.height() / 2};
  const bool is_sector = ellipse.share < 1;
  // A sector gets its share of the segments, rounded up: a quarter of 64 is 16, and a share of 0
  // still gives one.
  const int segments = std::max(1, static_cast<int>(std::ceil(ellipse.segments * ellipse.share)));
  std::vector<Point> outline;
  outline.reserve(segments + 2);
  // A sector needs one more point for its far edge: 16 segments take 17 points, from 90 degrees
  // down to 0. On a full ellipse that point would repeat the first.
  for (int i = 0; i < segments + (is_sector ? 1 : 0); ++i)
    outline.push_back(pixels.centre() + polar(1, 90 - 360 * ellipse.share * i / segments) * radii);
  if (is_sector) outline.push_back(pixels.centre());
  // A sector's hub lies just inside its tip.
  const Point hub = pixels.centre() + polar(is_sector ? 1 : 0, 90 - 180 * ellipse.share);
  batcher_.feathered(hub, outline, ellipse.paint);
}

void Painter::paint(const stroke::Triangle& triangle, const Easel& easel) {
  auto corners = triangle.corners;
  for (Point& corner : corners) corner = easel.to_pixels(corner);
  // The mean of the corners lies inside the triangle whichever way round they are given.
  batcher_.feathered((corners[0] + corners[1] + corners[2]) / 3, corners, triangle.paint);
}

void Painter::paint(const stroke::Scanlines& scanlines, const Easel& easel) {
  // Lines of whole pixels, or they would beat against the screen's own.
  const Box pixels = on_whole_pixels(easel.to_pixels(scanlines.area));
  const int thickness = std::max(1, rounded(easel.to_pixels.down.y));
  const Paint shade{colour::black, scanlines.strength};
  // The first line stays light. With 3 pixels a unit, the rows 3 to 5 and 9 to 11 below the top
  // are darkened, and the last line is cut off at the area's edge.
  for (int top = rounded(pixels.top) + thickness; top < pixels.bottom; top += 2 * thickness)
    batcher_.rectangle(overlap(pixels, {pixels.left, 1.0 * top, pixels.right, 1.0 * (top + thickness)}), shade, shade);
}

void Painter::paint(const stroke::Text& text, const Easel& easel) {
  const TextStyle& style = text.style;
  // Letters are placed inside this transform, so scale and angle act on the text as a whole and
  // not on each letter by itself.
  const Transform to_pixels = easel.to_pixels * Transform::placing(text.at, style.scale, style.angle);
  for (const auto& [glyph, pen] : TextLayout(*text.font, text.text, style).letters())
    paint_image(glyph->image, to_pixels * Transform::placing(pen), {style.colour, style.alpha, style.blend},
                Filter::none);
}

void Painter::paint(const stroke::Surface& surface, const Easel& easel) {
  // The layer must have been given its pixels before this, as prepare_surfaces() does.
  const Texture& texture = *surface.layer->pixels.texture;
  const Box texels = whole(texture.size);
  Transform to_pixels = easel.to_pixels * Transform::placing(surface.at, surface.look.scale, surface.look.angle);
  if (surface.ripple) return paint_rippled(surface, to_pixels);

  // At its own size a surface is laid on whole pixels, which keeps it as sharp as it was drawn.
  const Box area = Box::between({}, surface.layer->area.size());
  // A size within a pixel of the texture's counts as equal: 199.6 pixels for 200 texels are drawn
  // as exactly 200, from a whole corner. A turned surface keeps its own placing.
  if (surface.look.angle == 0 && distance(to_pixels(area).size(), texels.size()) < 1)
    to_pixels = Transform::fitting(area, texels + on_whole_pixels(to_pixels(area)).top_left());
  batcher_.patch({&texture, texels}, area, to_pixels, paint_of(surface.look));
}

// Lays the surface on a grid of 64 by 32 cells and bends what each grid point shows. The points
// themselves stay in place, so the outline does not move.
void Painter::paint_rippled(const stroke::Surface& surface, const Transform& to_pixels) {
  constexpr int columns = 65;
  constexpr int rows = 33;
  const Ripple& ripple = *surface.ripple;
  const Point size = surface.layer->area.size();
  const Rgba colour = premultiplied(paint_of(surface.look));

  std::vector<Vertex> grid;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Point at{size.x * column / (columns - 1), size.y * row / (rows - 1)};
      // Measured in widths of the surface, so the rings look alike at any size.
      const double away = distance(at, ripple.centre) / size.x;
      const double wave = std::sin(away * ripple.amount - ripple.time * ripple.speed * 2);
      // The bend fades to nothing one width away from the centre. Its peak is the width over twice
      // the distortion: 640 units at 74 give about 4.3 units.
      const double bend = wave * std::max(0.0, 1 - away) * size.x / (2 * ripple.distortion);
      const Point source = at + polar(bend, direction(ripple.centre, at));
      const Point pixel = to_pixels(at);
      // Near an edge the bent point may fall outside the surface, so it is held to the border.
      grid.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), colour,
                      static_cast<float>(std::clamp(source.x / size.x, 0.0, 1.0)),
                      static_cast<float>(std::clamp(source.y / size.y, 0.0, 1.0))});
    }
  }
  batcher_.mesh(*surface.layer->pixels.texture, grid, columns);
}

}  // namespace engine
