/*
 * Reads boxes and SVG transforms from text, and combines and writes transforms. A transform list
 * is cut into steps, each becomes a matrix, and their product is the result. Malformed boxes and
 * unknown steps throw.
 */
#include "pictures/geometry.h"

#include <cmath>
#include <numbers>
#include <regex>
#include <vector>

#include "base/error.h"
#include "base/text.h"

namespace bake {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

Affine transform_step(const std::string& name, const std::vector<double>& v) {
  const size_t count = v.size();
  if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && count >= 1) return Affine::move(v[0], count > 1 ? v[1] : 0);
  // With one number, front and back are the same, so scale(2) is even, while scale(2 3) stretches
  // y by 3.
  if (name == "scale" && count >= 1) return Affine::size(v[0], v.back());
  if (name == "rotate" && count == 1) return Affine::turn(v[0]);
  // Read from the right: the pivot moves to the origin, the turn happens there, and the pivot
  // moves back.
  if (name == "rotate" && count == 3) return Affine::move(v[1], v[2]) * Affine::turn(v[0]) * Affine::move(-v[1], -v[2]);
  if (name == "skewX" && count == 1) return {1, 0, std::tan(radians(v[0])), 1, 0, 0};
  if (name == "skewY" && count == 1) return {1, std::tan(radians(v[0])), 0, 1, 0, 0};
  throw Error("bad transform {}()", name);
}

}  // namespace

Box Box::parse(std::string_view text) {
  const std::vector<double> v = to_numbers(text);
  if (v.size() != 4 || v[2] <= v[0] || v[3] <= v[1]) throw Error("\"{}\" is not a box: left top right bottom", text);
  return {v[0], v[1], v[2], v[3]};
}

// With y pointing down, a turn by 90 takes (1, 0) to (0, 1), which is clockwise on screen.
Affine Affine::turn(double degrees_clockwise) {
  const double cos = std::cos(radians(degrees_clockwise));
  const double sin = std::sin(radians(degrees_clockwise));
  return {cos, sin, -sin, cos, 0, 0};
}

Affine Affine::parse(std::string_view text) {
  static const std::regex step(R"((\w+)\s*\(([^)]*)\))");
  // A sign or a second point also starts a new number, so "10-5" reads as 10 and -5.
  static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?)");
  Affine result;
  for (std::cregex_iterator s(text.data(), text.data() + text.size(), step), end; s != end; ++s) {
    std::vector<double> values;
    for (std::cregex_iterator n((*s)[2].first, (*s)[2].second, number); n != end; ++n)
      values.push_back(to_number(n->str()));
    // The step written last is applied first: "translate(10) scale(2)" takes x = 1 to 12.
    result = result * transform_step(s->str(1), values);
  }
  return result;
}

std::string Affine::to_svg() const {
  return fmt::format("matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f})", a, b, c, d, e, f);
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner shift is itself a point that this transform still has to move.
  const Point origin = (*this)({inner.e, inner.f});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace bake
