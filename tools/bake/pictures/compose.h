#pragma once

#include <string>
#include <vector>

#include "pictures/library.h"

// Turns elements of sheets into plain SVG that stands alone: one frame, its keys applied, with the
// palette and just the definitions it refers to. The result is the content of an <svg> element.
namespace bake {

std::string compose_frame(Library& library, Element picture, int frame);

/// Neighbouring elements of a rig, inside bare copies of the groups around them.
std::string compose_part(Library& library, const Sheet& sheet, const std::vector<pugi::xml_node>& nodes);

/// A whole file. References that lead nowhere are left out and listed in `missing`.
std::string compose_scene(Library& library, const Sheet& sheet, std::vector<std::string>& missing);

}  // namespace bake
