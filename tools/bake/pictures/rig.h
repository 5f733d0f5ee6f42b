#pragma once

#include <string>
#include <vector>

#include "pictures/library.h"

namespace bake {

/// A cut-out figure, taken apart into joints and the flat parts that hang on them.
struct Rig {
  /// A joint, a swap or one of a swap's alternatives. Parents come before their children.
  struct Joint {
    std::string id;  ///< Several may share one, and then move alike.
    size_t parent = 0;
    Affine space;                           ///< From its own coordinates to the figure's, at rest.
    Point pivot;                            ///< In the figure's coordinates.
    std::vector<std::string> alternatives;  ///< Of a swap.
    std::string alternative;                ///< Its name, if its parent is a swap.
  };

  /// Neighbouring elements that always move and show together.
  struct Part {
    size_t joint = 0;
    std::vector<pugi::xml_node> nodes;
  };

  explicit Rig(Element group);

  const Sheet* sheet;
  Traits traits;
  std::vector<Joint> joints;  ///< The first is the whole figure.
  std::vector<Part> parts;    ///< In drawing order.
};

}  // namespace bake
