/*
 * Parses an SVG file, indexes its elements by id, and reads the data attributes that say how a
 * group is to be rendered. The constructor loads the document and walks it once, gathering ids and
 * style text; the other methods then look things up without changing the sheet. Traits come from
 * the group, with some falling back to the document's top element, and are checked before they are
 * returned.
 */
#include "pictures/sheet.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace bake {
namespace {

// The game's two scales, as they are in its room of 1152 x 648 units.
constexpr double sf = 0.6;
constexpr double factor = 1152.0 / 2730;

constexpr Box screen_box{0, 0, 1920, 1080};

}  // namespace

// Something drawn at sf gets a scale of 1, something drawn at 1 gets 0.6.
double Traits::logical_scale() const { return sf / drawn_at; }

double parse_drawn_at(std::string_view text) {
  double scale = 1;
  // The terms are multiplied: "sf * 2" gives 0.6 * 2 = 1.2.
  for (const std::string& term : split(text, "* "))
    scale *= term == "sf" ? sf : term == "factor" ? factor : to_number(term);
  if (scale <= 0) throw Error("nothing can be drawn at \"{}\"", text);
  return scale;
}

Sheet::Sheet(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
  // load_buffer parses a copy, so text_ stays as it was and where can count its lines. The name
  // and text are set before this, as the error message needs both.
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw Error("{}: {}", where(result.offset), result.description());
  index(root());
}

void Sheet::index(pugi::xml_node parent) {
  for (const pugi::xml_node node : parent.children()) {
    // The first element in document order keeps a repeated id, since emplace does not overwrite.
    // Text from several style elements is strung together in the same order.
    if (const auto id = node.attribute("id")) ids_.emplace(id.value(), node);
    if (node.name() == std::string_view("style")) style_ += node.text().get();
    index(node);
  }
}

std::vector<std::string> Sheet::uses() const { return split(root().attribute("data-uses").value(), " ,\t\r\n"); }

pugi::xml_node Sheet::find(const std::string& id) const {
  const auto found = ids_.find(id);
  // An unknown id gives an empty node, which the caller can test.
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

bool Sheet::is_picture(pugi::xml_node node) {
  const std::string_view id = node.attribute("id").value();
  // The grandparent must be the document itself, so the group has to stand directly below the top
  // element; nested groups are no pictures whatever their id.
  return node.parent().parent() == node.root() && node.name() == std::string_view("g") &&
         (id.starts_with("s_") || id.starts_with("b_"));
}

std::vector<pugi::xml_node> Sheet::pictures() const {
  std::vector<pugi::xml_node> found;
  std::ranges::copy_if(root().children(), std::back_inserter(found), is_picture);
  return found;
}

Traits Sheet::traits(pugi::xml_node group) const {
  // The group's own attribute wins, even when its value is empty; the top element serves as the
  // default for all groups of the file.
  const auto inherited = [&](const char* name) {
    return group.attribute(name) ? group.attribute(name) : root().attribute(name);
  };
  Traits traits;
  traits.name = group.attribute("id").value();
  // Splitting and joining evens out line breaks and indentation inside the title.
  traits.title = join(split(group.child_value("title")));
  traits.halves = !group.attribute("data-halves").empty();
  traits.invisible = !group.attribute("data-invisible").empty();
  traits.clip = traits.backdrop() || group.attribute("data-clip");
  if (const auto value = inherited("data-drawn-at")) traits.drawn_at = parse_drawn_at(value.value());
  if (const auto value = inherited("data-density")) traits.density = to_number(value.value());
  if (const auto value = inherited("data-frames")) traits.frames = to_count(value.value());
  if (const auto value = inherited("data-box")) traits.box = Box::parse(value.value());
  if (const auto value = inherited("data-hit")) traits.hit = Box::parse(value.value());
  if (const auto value = group.attribute("data-needs")) traits.needs = to_count(value.value());
  // Has to come before the checks: a backdrop is always clipped, and without this box it would
  // fail the one for data-clip.
  if (traits.backdrop() && !traits.box) traits.box = screen_box;

  if (traits.frames < 1) throw Error("it needs at least one frame");
  if (traits.density <= 0) throw Error("data-density must be above 0");
  if (traits.clip && !traits.box) throw Error("data-clip needs a data-box");
  return traits;
}

std::string Sheet::where(ptrdiff_t offset) const {
  const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
  return fmt::format("{}:{}", name_, 1 + std::count(text_.begin(), end, '\n'));
}

}  // namespace bake
