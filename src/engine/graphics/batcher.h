#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/transform.h"

namespace engine {

/// The vertex colour that paints like this.
Rgba premultiplied(const Paint& paint);

/// A rectangle of a texture, in texels.
struct Patch {
  const Texture* texture = nullptr;
  Box texels;
};

/// Gathers triangles, in pixels, and hands them to the renderer in as few batches as their order allows.
class Batcher {
 public:
  struct Target {
    const Texture* texture = nullptr;  ///< null is the window
    std::optional<Box> clip;
  };

  explicit Batcher(Renderer& renderer) : renderer_(renderer) {}

  const Target& target() const { return target_; }
  void set_target(const Target& target);
  void set_clip(const std::optional<Box>& clip);
  void clear(Rgba colour);
  void flush();

  /// Draws a patch over an area that the transform brings to pixels.
  void patch(const Patch& patch, const Box& area, const Transform& to_pixels, const Paint& paint);
  void rectangle(const Box& pixels, const Paint& top, const Paint& bottom);
  /// Fills an outline, all of which can be seen from the hub, and fades its edge over one pixel.
  void feathered(Point hub, std::span<const Point> outline, const Paint& paint);
  /// Rows of vertices, each `columns` long, joined into a sheet.
  void mesh(const Texture& texture, std::span<const Vertex> grid, int columns);

 private:
  /// Gives the index that the next vertex will have.
  int begin(Material material);
  void join(int a, int b, int c, int d);

  Renderer& renderer_;
  Target target_;
  Material material_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
