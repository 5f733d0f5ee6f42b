#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pictures/geometry.h"

namespace bake {

/// A value that changes over the frames, from "0:0 4:20,5" or a lone constant.
class Track {
 public:
  Track() = default;
  explicit Track(std::string_view keys, bool linear = false);

  /// With a `loop` length the last key runs on into the first; with 0 both ends are held.
  /// A single number stands for both x and y.
  Point at(double frame, int loop, Point if_empty) const;

 private:
  struct Key {
    double frame;
    Point value;
  };

  std::vector<Key> keys_;
  bool linear_ = false;
};

/// A word that changes over the frames, from "0:open 5:shut" or a lone constant.
class Steps {
 public:
  struct Key {
    double frame;
    std::string word;
  };

  Steps() = default;
  explicit Steps(std::string_view keys);

  /// Empty if there are no keys.
  std::string_view at(double frame, int loop) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

/// Scaled, then turned clockwise about a pivot, then moved.
struct Stance {
  Point move;
  double turn = 0;
  Point size{1, 1};
  double opacity = 1;

  Affine about(Point pivot) const;
};

/// The four tracks that move an element of a picture or a joint of a figure.
struct Motion {
  Track turn, move, size, fade;

  /// The track of that name, or null.
  Track* track(std::string_view name);
  Stance at(double frame, int loop) const;
};

/// Whether a list such as "0 3-5" holds the frame.
bool lists_frame(std::string_view list, int frame);

/// From "X Y"; the origin if the text is empty.
Point parse_pivot(std::string_view text);

}  // namespace bake
