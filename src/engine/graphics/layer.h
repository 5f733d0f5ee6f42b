#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/canvas.h"

namespace engine {

class Texture;
struct FontData;
struct PictureData;

/// The calls of a canvas, noted down.
namespace stroke {

struct Picture {
  const PictureData* picture;
  Point at;  ///< of the origin
  Look look;
  std::optional<Box> part;  ///< around the origin

  bool operator==(const Picture&) const = default;
};

struct Rectangle {
  Box area;
  Paint top, bottom;

  bool operator==(const Rectangle&) const = default;
};

struct Ellipse {
  Box area;
  double share;
  int segments;
  Paint paint;

  bool operator==(const Ellipse&) const = default;
};

struct Triangle {
  std::array<Point, 3> corners;
  Paint paint;

  bool operator==(const Triangle&) const = default;
};

struct Scanlines {
  Box area;
  double strength;

  bool operator==(const Scanlines&) const = default;
};

struct Text {
  const FontData* font;
  std::string text;
  Point at;
  TextStyle style;

  bool operator==(const Text&) const = default;
};

struct Surface {
  std::shared_ptr<const Layer> layer;
  Point at;
  Look look;
  std::optional<Ripple> ripple;
};

struct Clip {
  std::optional<Box> area;

  bool operator==(const Clip&) const = default;
};

struct View {
  Box area;

  bool operator==(const View&) const = default;
};

}  // namespace stroke

using Stroke = std::variant<stroke::Picture, stroke::Rectangle, stroke::Ellipse, stroke::Triangle, stroke::Scanlines,
                            stroke::Text, stroke::Surface, stroke::Clip, stroke::View>;

/// All that was drawn on the screen in one frame, or on a surface.
struct Layer {
  /// A surface's pixels, which are made when it is first seen.
  struct Pixels {
    std::shared_ptr<Texture> texture;
    double density = 0;  ///< pixels per unit
    int losses = 0;
  };

  Box area;
  std::vector<Stroke> strokes;
  mutable Pixels pixels;
};

}  // namespace engine
