/*
 * Takes an SVG group apart into a list of joints and a list of flat parts, both in document order.
 * The constructor makes the whole figure joint 0, and take_apart then descends through the groups
 * that have joints or swaps inside. Parts and children refer to joints by index, so joints may be
 * appended but not reordered or removed.
 */
#include "pictures/rig.h"

#include <set>

#include "base/error.h"
#include "pictures/keys.h"

namespace bake {
namespace {

using pugi::xml_node;

bool is_joint(xml_node node) {
  return node.attribute("id") && (node.attribute("data-pivot") || node.attribute("data-swap"));
}

bool draws(xml_node node) {
  static const std::set<std::string_view> drawn_elements = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                                            "line", "polyline", "polygon", "text", "svg"};
  return drawn_elements.contains(node.name());
}

Affine own_transform(xml_node node) { return Affine::parse(node.attribute("transform").value()); }

// Here joint is the index of the joint that owns the group, and space maps the group's inner
// coordinates to the figure's.
void take_apart(Rig& rig, xml_node group, size_t joint, const Affine& space) {
  const bool swap = !group.attribute("data-swap").empty();
  bool part_open = false;
  for (const xml_node node : group.children()) {
    if (!draws(node)) continue;
    size_t owner = joint;
    // Inside a swap each drawn child becomes a joint, even without an id or pivot, so that it can
    // be shown or hidden by itself.
    if (swap || is_joint(node)) {
      Rig::Joint added;
      if (is_joint(node)) added.id = node.attribute("id").value();
      added.parent = joint;
      added.space = space * own_transform(node);
      // The pivot is read in the node's own coordinates, after its transform; without one it is
      // their origin.
      added.pivot = added.space(parse_pivot(node.attribute("data-pivot").value()));
      if (swap) {
        added.alternative = node.attribute("data-name").value();
        if (added.alternative.empty()) throw Error("{}: an alternative needs a data-name", rig.sheet->where(node));
        rig.joints[joint].alternatives.push_back(added.alternative);
      }
      owner = rig.joints.size();
      // Added before the descent into the node, which is what puts parents ahead of their
      // children.
      rig.joints.push_back(added);
    }

    // find_node looks just at descendants, so the node's own data-swap is tested separately. A
    // joint with no joints inside stays whole, as a part of its own.
    const bool jointed = node.attribute("data-swap") || node.find_node(is_joint);
    if (jointed)
      take_apart(rig, node, owner, space * own_transform(node));
    else if (part_open && owner == joint)
      rig.parts.back().nodes.push_back(node);
    else
      rig.parts.push_back({owner, {node}});
    // A joint or a group taken apart ends the run, to keep the drawing order: two paths, an arm
    // joint and a path give three parts, not two.
    part_open = !jointed && owner == joint;
  }
}

}  // namespace

Rig::Rig(Element group) : sheet(group.sheet), traits(sheet->traits(group.node)) {
  const auto is_root = [](xml_node node) {
    return is_joint(node) && node.attribute("id").value() == std::string_view("root");
  };
  Joint whole;
  // If a joint inside is already called root, the whole figure goes by its own name instead, so
  // that tracks for root do not move both.
  whole.id = group.node.find_node(is_root) ? traits.name : "root";
  whole.space = own_transform(group.node);
  whole.pivot = whole.space(parse_pivot(group.node.attribute("data-pivot").value()));
  joints.push_back(whole);
  take_apart(*this, group.node, 0, whole.space);
}

}  // namespace bake
