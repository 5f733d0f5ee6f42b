#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/files.h"
#include "pictures/geometry.h"

namespace bake {

/// What a picture or a pose says about itself. Boxes are in design units.
struct Traits {
  std::string name;
  std::string title;
  double drawn_at = 1;
  double density = 1;
  std::optional<Box> box;
  std::optional<Box> hit;
  int frames = 1;
  int needs = 0;  ///< The fewest frames that the game's logic works with.
  bool halves = false;
  bool invisible = false;
  bool clip = false;  ///< What lies outside the box is cut off.

  bool backdrop() const { return name.starts_with("b_"); }
  /// Logical units per design unit.
  double logical_scale() const;
};

/// From a product such as "0.5*sf".
double parse_drawn_at(std::string_view text);

/// One SVG file of related pictures and rigs.
class Sheet {
 public:
  /// `name` is how messages call it.
  Sheet(std::string name, std::string text);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  pugi::xml_node root() const { return document_.document_element(); }
  std::vector<std::string> uses() const;
  /// The content of all its style elements.
  const std::string& style() const { return style_; }

  /// The first element with that id, or a null node.
  pugi::xml_node find(const std::string& id) const;
  std::vector<pugi::xml_node> pictures() const;
  /// Of a picture or a rig.
  Traits traits(pugi::xml_node group) const;
  /// "name:line"
  std::string where(pugi::xml_node node) const { return where(node.offset_debug()); }

  static bool is_picture(pugi::xml_node node);

 private:
  void index(pugi::xml_node parent);
  std::string where(ptrdiff_t offset) const;

  std::string name_;
  std::string text_;
  std::string style_;
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> ids_;
};

}  // namespace bake
