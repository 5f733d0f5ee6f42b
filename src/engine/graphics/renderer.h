#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/look.h"
#include "engine/platform.h"

namespace engine {

struct Bitmap;

/// A colour that is already multiplied by its alpha. One with no alpha at all adds light.
struct Rgba {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

  constexpr bool operator==(const Rgba&) const = default;
};

struct Vertex {
  float x = 0, y = 0;  ///< in pixels of the target
  Rgba colour;
  float u = 0, v = 0;  ///< 0 to 1 across the texture
};

/// Pixels on the graphics device, with premultiplied alpha. It must not outlive its renderer.
class Texture {
 public:
  explicit Texture(PixelSize pixels) : size(pixels) {}
  virtual ~Texture() = default;

  const PixelSize size;
};

/// What the triangles of one batch have in common.
struct Material {
  const Texture* texture = nullptr;
  Blend blend = Blend::normal;  ///< never `add`, which is a matter of the vertices' colour
  bool smooth = true;           ///< false where texels lie exactly on pixels, which is quicker

  constexpr bool operator==(const Material&) const = default;
};

/// The graphics device: textures, targets and batches of triangles.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// False while nobody looks, when loading pictures ahead of their use would be wasted.
  virtual bool is_watched() const = 0;
  /// False for a device that cannot make pixels at all.
  virtual bool has_pixels() const { return true; }
  /// Goes up whenever the device has lost its textures.
  virtual int losses() const = 0;
  virtual PixelSize window_size() const = 0;

  /// Decodes an image file's bytes, on a thread of its own. Throws std::runtime_error when they are damaged.
  virtual Bitmap decode(std::string_view file) const = 0;
  virtual std::unique_ptr<Texture> make_texture(const Bitmap& bitmap) = 0;
  virtual std::unique_ptr<Texture> make_target(PixelSize size) = 0;

  /// Null is the window. Either way the clip is lifted.
  virtual void set_target(const Texture* target) = 0;
  virtual void set_clip(const std::optional<Box>& pixels) = 0;
  virtual void clear(Rgba colour) = 0;
  virtual void draw(const Material& material, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  /// The current target as the bytes of a PNG file; empty when it cannot be read back.
  virtual std::string png() = 0;
  /// The current target's pixels, in a texture of their own; null when they cannot be read back.
  virtual std::unique_ptr<Texture> copy_of_target() { return nullptr; }
};

}  // namespace engine
