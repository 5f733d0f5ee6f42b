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
};

struct Rectangle {
  Box area;
  Paint top, bottom;
};

struct Ellipse {
  Box area;
  double share;
  int segments;
  Paint paint;
};

struct Triangle {
  std::array<Point, 3> corners;
  Paint paint;
};

struct Scanlines {
  Box area;
  double strength;
};

struct Text {
  const FontData* font;
  std::string text;
  Point at;
  TextStyle style;
};

struct Surface {
  std::shared_ptr<const Layer> layer;
  Point at;
  Look look;
  std::optional<Ripple> ripple;
};

struct Clip {
  std::optional<Box> area;
};

struct View {
  Box area;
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
