/*
 * Turns patches, rectangles, outlines and sheets into triangles in one shared pair of lists. A
 * shape first calls begin(), which sends off the queue if the material differs and says where its
 * vertices will start; then it appends vertices and the indices that join them. Changing the
 * target or the clip, or clearing, flushes first, so that queued triangles are drawn under the
 * state they were queued for. The last batch stays queued until someone calls flush().
 */
#include "engine/graphics/batcher.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vertex vertex(Point at, Rgba colour, double u = 0, double v = 0) {
  return {static_cast<float>(at.x), static_cast<float>(at.y), colour, static_cast<float>(u), static_cast<float>(v)};
}

/// Whether a large patch lands texel for pixel. Small ones are not worth a batch of their own.
bool is_large_and_exact(const Patch& patch, const Box& area, const Transform& to_pixels) {
  constexpr double large = 200 * 200;
  constexpr double slack = 0.01;
  if (patch.texels.width() * patch.texels.height() < large || to_pixels.across.y != 0) return false;
  const Box pixels = to_pixels(area);
  const Point shift = pixels.top_left() - patch.texels.top_left();
  return distance(pixels.size(), patch.texels.size()) < slack &&
         distance(shift, Point{std::round(shift.x), std::round(shift.y)}) < slack;
}

// For an outline that runs clockwise on screen this points outwards: going right along the top
// edge gives (0, -1), which is up. Two equal points give no normal rather than a division by zero.
Point normal_of(Point from, Point to) {
  const double length = distance(from, to);
  return length > 0 ? Point{to.y - from.y, from.x - to.x} / length : Point{};
}

}  // namespace

Rgba premultiplied(const Paint& paint) {
  const double alpha = std::clamp(paint.alpha, 0.0, 1.0);
  const auto part = [alpha](int whole) {
    // Doubling before the cut to a whole number rounds halves up: 255 at alpha 0.5 gives 127.5,
    // then 255, then 256 / 2 = 128.
    return static_cast<std::uint8_t>((static_cast<int>(whole * alpha * 2) + 1) / 2);
  };
  // An added colour carries no alpha, so a premultiplied blend covers nothing beneath it and just
  // adds light. That is why begin() may file it under the normal blend.
  return {part(paint.colour.red), part(paint.colour.green), part(paint.colour.blue),
          part(paint.blend == Blend::add ? 0 : 255)};
}

void Batcher::set_target(const Target& target) {
  flush();
  target_ = target;
  renderer_.set_target(target.texture);
  if (target.clip) renderer_.set_clip(target.clip);
}

void Batcher::set_clip(const std::optional<Box>& clip) {
  flush();
  target_.clip = clip;
  renderer_.set_clip(clip);
}

void Batcher::clear(Rgba colour) {
  flush();
  renderer_.clear(colour);
}

void Batcher::flush() {
  // An empty clip skips the drawing but not the clearing below, since the next shape counts its
  // indices from the start of the list.
  if (!indices_.empty() && !(target_.clip && is_empty(*target_.clip))) renderer_.draw(material_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

int Batcher::begin(Material material) {
  if (material.blend == Blend::add) material.blend = Blend::normal;
  // The queue must go out before `material_` changes, because flush() draws with the stored one.
  // The size returned below is taken after that, so it is 0 for a new batch.
  if (material != material_) flush();
  material_ = material;
  return static_cast<int>(vertices_.size());
}

void Batcher::join(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }

void Batcher::patch(const Patch& patch, const Box& area, const Transform& to_pixels, const Paint& paint) {
  const int first = begin({patch.texture, paint.blend, !is_large_and_exact(patch, area, to_pixels)});
  const Rgba colour = premultiplied(paint);
  const PixelSize size = patch.texture->size;
  // Texels become shares of the texture: texel 64 of a page 256 wide lies at 0.25.
  const Box uv = Transform::placing({}, {1.0 / size.width, 1.0 / size.height})(patch.texels);
  vertices_.insert(vertices_.end(), {vertex(to_pixels(Point{area.left, area.top}), colour, uv.left, uv.top),
                                     vertex(to_pixels(Point{area.right, area.top}), colour, uv.right, uv.top),
                                     vertex(to_pixels(Point{area.right, area.bottom}), colour, uv.right, uv.bottom),
                                     vertex(to_pixels(Point{area.left, area.bottom}), colour, uv.left, uv.bottom)});
  join(first, first + 1, first + 2, first + 3);
}

void Batcher::rectangle(const Box& pixels, const Paint& top, const Paint& bottom) {
  // Where both edges are opaque, copying gives the same pixels as blending.
  const bool covers = top.blend == Blend::normal && top.alpha >= 1 && bottom.alpha >= 1;
  const int first = begin({.blend = covers ? Blend::copy : top.blend});
  const Rgba above = premultiplied(top);
  const Rgba below = premultiplied(bottom);
  vertices_.insert(vertices_.end(),
                   {vertex({pixels.left, pixels.top}, above), vertex({pixels.right, pixels.top}, above),
                    vertex({pixels.right, pixels.bottom}, below), vertex({pixels.left, pixels.bottom}, below)});
  join(first, first + 1, first + 2, first + 3);
}

void Batcher::feathered(Point hub, std::span<const Point> outline, const Paint& paint) {
  const int count = static_cast<int>(outline.size());
  // Twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1), clockwise on screen, gives
  // 2; the other way round gives -2, and the sign then flips the normals outwards.
  double winding = 0;
  for (int i = 0; i < count; ++i) {
    const Point next = outline[(i + 1) % count];
    winding += outline[i].x * next.y - next.x * outline[i].y;
  }
  // A copied edge cannot fade into what it replaces.
  const double half_feather = paint.blend == Blend::copy ? 0 : std::copysign(0.5, winding);

  const int centre = begin({.blend = paint.blend});
  const Rgba colour = premultiplied(paint);
  vertices_.push_back(vertex(hub, colour));
  for (int i = 0; i < count; ++i) {
    const Point here = outline[i];
    const Point bisector =
        (normal_of(outline[(i + count - 1) % count], here) + normal_of(here, outline[(i + 1) % count])) / 2;
    // Dividing by the squared length moves both edges by half a pixel even at a corner: normals
    // (0, -1) and (1, 0) average to (0.5, -0.5), and the corner moves by (0.5, -0.5). The floor of
    // 0.25 keeps sharp corners from shooting out more than one pixel.
    const Point outwards =
        bisector * (half_feather / std::max(0.25, bisector.x * bisector.x + bisector.y * bisector.y));
    vertices_.insert(vertices_.end(), {vertex(here - outwards, colour), vertex(here + outwards, {})});

    const int inner = centre + 1 + 2 * i;
    // Inner and outer vertices alternate after the hub, and the remainder closes the ring: with
    // three points, the last inner vertex is centre + 5 and its neighbour centre + 1.
    const int next_inner = centre + 1 + 2 * ((i + 1) % count);
    indices_.insert(indices_.end(), {centre, inner, next_inner});
    join(inner, inner + 1, next_inner + 1, next_inner);
  }
}

void Batcher::mesh(const Texture& texture, std::span<const Vertex> grid, int columns) {
  const int first = begin({&texture});
  vertices_.insert(vertices_.end(), grid.begin(), grid.end());
  // The last vertex of a row has no cell to its right. With 3 columns and 6 vertices, 0 and 1
  // start cells and 2 is skipped.
  for (int i = 0; i + columns < static_cast<int>(grid.size()); ++i)
    if ((i + 1) % columns != 0) join(first + i, first + i + 1, first + i + 1 + columns, first + i + columns);
}

}  // namespace engine
