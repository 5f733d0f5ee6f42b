#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/assets/handles.h"
#include "engine/geometry.h"

namespace engine {

struct Colour {
  std::uint8_t red = 255, green = 255, blue = 255;

  constexpr bool operator==(const Colour&) const = default;
};

namespace colour {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour yellow{255, 255, 0};
}  // namespace colour

enum class Blend {
  normal,
  add,
  copy,         ///< colour and alpha replace what is there
  colour_only,  ///< blends the colour and keeps the target's alpha
};

enum class Filter {
  none,
  silhouette,  ///< every pixel takes the tint and keeps its alpha
  grey,
};

/// A frame of a picture: a real number, an index, a flag or a kind. It wraps round the frame count.
struct FrameIndex {
  double value = 0;

  constexpr FrameIndex() = default;
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  constexpr FrameIndex(T frame) : value(static_cast<double>(frame)) {}  // NOLINT(google-explicit-constructor)

  constexpr bool operator==(const FrameIndex&) const = default;
};

/// How a picture is drawn: `canvas.draw(s_coin, at, {.scale = sf, .alpha = 0.5})`.
struct Look {
  FrameIndex frame{};
  Scale scale{};
  double angle = 0;
  Colour tint{};
  double alpha = 1;  ///< clamped to 0..1
  Blend blend = Blend::normal;
  Filter filter = Filter::none;

  constexpr bool operator==(const Look&) const = default;
};

/// How a shape is filled.
struct Paint {
  Colour colour{};
  double alpha = 1;
  Blend blend = Blend::normal;

  constexpr bool operator==(const Paint&) const = default;
};

/// The point of a text's block that lies on the position it is drawn at. Lines align the same way.
enum class Align { top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right };

struct TextStyle {
  Font font{};
  Scale scale{};
  Colour colour{};
  double alpha = 1;
  Align align = Align::centre;
  double angle = 0;
  Blend blend = Blend::normal;
  double wrap_width = 0;     ///< unscaled; above 0, lines also break between words
  double line_distance = 0;  ///< unscaled; 0 is the font's own

  constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
