/*
 * Copies elements out of sheets into a new SVG document, settling keys, swaps and frames on the
 * way. Copying attributes drives the rest: a reference pulls its target into the definitions,
 * which is again a copy and can pull in more, and the first touch of a sheet brings in its style
 * rules. Each sheet gets its numbered prefix at that moment, the palette before the others. The
 * text is taken once, at the end, when all styles are known.
 */
#include "pictures/compose.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "base/error.h"
#include "base/text.h"
#include "pictures/keys.h"

namespace bake {
namespace {

using pugi::xml_node;

// The four rows make red, green, blue and alpha, each from four weights and a constant. "locked"
// lifts black to .43 .39 .53 and takes white to .93 .91 .97.
const std::map<std::string_view, const char*> look_matrices = {
    {"grey", ".3 .59 .11 0 0  .3 .59 .11 0 0  .3 .59 .11 0 0  0 0 0 1 0"},
    {"locked", ".15 .3 .05 0 .43  .15 .31 .06 0 .39  .13 .26 .05 0 .53  0 0 0 1 0"},
    {"silhouette", "0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"},
};
const std::set<std::string_view> never_drawn = {"title", "desc", "metadata", "style", "defs"};
const std::set<std::string_view> root_only = {"width", "height", "viewBox", "version"};

void set(xml_node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

/// Ids and classes get a prefix for their sheet, so that two sheets may use the same names.
class Composer {
 public:
  explicit Composer(Library& library, std::vector<std::string>* missing = nullptr)
      : library_(library), missing_(missing), defs_(out_.append_child("defs")) {}

  /// A group that carries what the sheet's root hands down.
  xml_node open(const Sheet& sheet) {
    xml_node base = out_.append_child("g");
    set(base, "stroke-width", "3.5");
    set(base, "stroke-linejoin", "round");
    set(base, "stroke-linecap", "round");
    // Entering the palette before any other sheet gives it number 0, and text() writes the rules
    // in the order of these numbers.
    enter(library_.palette());
    xml_node group = base.append_child("g");
    copy_attributes({&sheet, sheet.root()}, 0, group);
    for (const std::string_view name : root_only) group.remove_attribute(name.data());
    return group;
  }

  /// Copies an element without its children.
  xml_node copy_bare(Element from, int frame, xml_node parent) {
    // The look's group goes around the copy, so the filter also covers the children that are added
    // to the copy later.
    if (const auto look = from.node.attribute("data-look")) parent = open_look(look.value(), parent);
    const xml_node copy = parent.append_child(from.node.name());
    // The attributes must be there first, because apply_keys multiplies the copy's opacity and
    // extends its transform.
    copy_attributes(from, frame, copy);
    apply_keys(from.node, frame, copy);
    return copy;
  }

  void copy(Element from, int frame, xml_node parent) {
    if (from.node.type() != pugi::node_element) {
      parent.append_copy(from.node);
      return;
    }
    if (never_drawn.contains(from.node.name())) return;
    const auto frames = from.node.attribute("data-frame");
    if (frames && !lists_frame(frames.value(), frame)) return;

    const xml_node copied = copy_bare(from, frame, parent);
    if (from.node.attribute("data-swap"))
      copy({from.sheet, shown_alternative(from.node)}, frame, copied);
    else
      for (const xml_node child : from.node.children()) copy({from.sheet, child}, frame, copied);
  }

  std::string text() {
    // The palette's rules come first, so that a sheet's own win.
    std::string style;
    for (const auto& [number, rules] : styles_) style += rules;
    out_.prepend_child("style").text().set(style.c_str());
    std::ostringstream text;
    out_.print(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  struct Entered {
    std::string prefix;
    std::vector<const Sheet*> scope;
  };

  static xml_node shown_alternative(xml_node swap) {
    return swap.find_child([](xml_node child) { return !never_drawn.contains(child.name()); });
  }

  const Entered& enter(const Sheet& sheet) {
    if (const auto known = entered_.find(&sheet); known != entered_.end()) return known->second;
    const size_t number = entered_.size();
    // The entry is stored before the rules are linked, because a url in them comes back here for
    // the same sheet and must find it known. References into a std::map stay valid while other
    // sheets are added.
    const Entered& entered = entered_[&sheet] = {fmt::format("n{}-", number), library_.scope(sheet)};
    const std::string rules = link_urls(sheet, sheet.style(), 0);
    styles_[number] = &sheet == &library_.palette() ? rules : prefix_classes(rules, entered.prefix);
    return entered;
  }

  // Dots inside braces stay as they are, since they can be decimal points: with the prefix "n2-",
  // ".wall{opacity:.5}" becomes ".n2-wall{opacity:.5}".
  static std::string prefix_classes(std::string_view rules, const std::string& prefix) {
    std::string result;
    bool in_block = false;
    for (const char c : rules) {
      result += c;
      if (c == '{' || c == '}') in_block = c == '{';
      if (c == '.' && !in_block) result += prefix;
    }
    return result;
  }

  void copy_attributes(Element from, int frame, xml_node to) {
    const Sheet& sheet = *from.sheet;
    const Entered& entered = enter(sheet);
    for (const pugi::xml_attribute attribute : from.node.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = attribute.value();
      // Ids are given out by define() alone, so copying an element twice does not repeat one.
      if (name == "id" || name.starts_with("data-") || name.starts_with("xmlns")) continue;
      if (name == "href" || name == "xlink:href") {
        set(to, "href", link_href(from, value, frame));
      } else if (name == "class") {
        // A sheet's classes also hold in the sheets that use it, unless these have their own of that name.
        std::string classes = value;
        // The plain words stay, for the palette's rules. If sheet 1 has .wall and just the palette
        // has .lit, "wall lit" becomes "wall lit n1-wall".
        for (const std::string& word : split(value))
          if (const Sheet* owner = owner_of_class(entered, word)) classes += " " + enter(*owner).prefix + word;
        set(to, "class", classes);
      } else {
        set(to, attribute.name(), link_urls(sheet, value, frame));
      }
    }
  }

  // The sheet's own rule wins, then the palette's, then that of the first other sheet in scope.
  // Null means that no prefixed name is to be added.
  static const Sheet* owner_of_class(const Entered& entered, const std::string& name) {
    const auto has_rule = [&](const Sheet* sheet) {
      const std::string& rules = sheet->style();
      // The character after the name has to end it, so "wall" is not found in ".wall-top". At the
      // end of the rules it is the terminating null.
      for (size_t at = rules.find('.' + name); at != rules.npos; at = rules.find('.' + name, at + 1))
        if (const char next = rules[at + 1 + name.size()]; !std::isalnum(next) && next != '-' && next != '_')
          return true;
      return false;
    };
    if (has_rule(entered.scope.front())) return entered.scope.front();
    if (has_rule(entered.scope.back())) return nullptr;  // The palette's classes have no prefix.
    const auto owner = std::ranges::find_if(entered.scope, has_rule);
    return owner == entered.scope.end() ? nullptr : *owner;
  }

  static void apply_keys(xml_node from, int frame, xml_node to) {
    const bool linear = from.attribute("data-ease").value() == std::string_view("linear");
    const auto track = [&](const char* name) { return Track(from.attribute(name).value(), linear); };
    const Motion motion{track("data-turn"), track("data-move"), track("data-size"), track("data-fade")};
    const Stance stance = motion.at(frame, 0);
    if (from.attribute("data-fade"))
      set(to, "opacity", fmt::format("{:.3f}", to.attribute("opacity").as_double(1) * stance.opacity));
    if (!from.attribute("data-turn") && !from.attribute("data-move") && !from.attribute("data-size")) return;

    const Affine moved = stance.about(parse_pivot(from.attribute("data-pivot").value()));
    // A size near zero gives a matrix that cannot be inverted, so the element is hidden: .0005
    // both ways has a determinant of 2.5e-7. Otherwise the motion is written after the element's
    // own transform and so acts inside it.
    if (std::abs(moved.determinant()) < 1e-6)
      set(to, "display", "none");
    else
      set(to, "transform", fmt::format("{} {}", to.attribute("transform").value(), moved.to_svg()));
  }

  xml_node open_look(const std::string& look, xml_node parent) {
    const auto matrix = look_matrices.find(look);
    if (matrix == look_matrices.end()) throw Error("there is no look \"{}\"", look);
    // One definition serves all uses of a look. Its region is fixed and so does not depend on the
    // element's box, and sRGB replaces SVG's default of computing in linear light.
    if (defined_.insert("look-" + look).second) {
      const std::string filter = fmt::format(
          R"(<filter id="look-{}" filterUnits="userSpaceOnUse" x="-8192" y="-8192" width="16384" height="16384" )"
          R"(color-interpolation-filters="sRGB"><feColorMatrix values="{}"/></filter>)",
          look, matrix->second);
      defs_.append_buffer(filter.data(), filter.size());
    }
    const xml_node group = parent.append_child("g");
    set(group, "filter", fmt::format("url(#look-{})", look));
    return group;
  }

  std::string link_href(Element from, const std::string& href, int frame) {
    if (!href.starts_with('#')) throw Error("\"{}\" is outside the sheet: list its file in data-uses", href);
    const Element target = resolve(*from.sheet, href.substr(1));
    // A frame named by data-show wins. Without one a picture starts at frame 0, and anything else
    // follows the frame of the element that refers to it.
    if (const auto shown = from.node.attribute("data-show"))
      frame = to_count(shown.value());
    else if (target && Sheet::is_picture(target.node))
      frame = 0;
    return '#' + define(target, frame);
  }

  std::string link_urls(const Sheet& sheet, std::string text, int frame) {
    constexpr std::string_view url_start = "url(#";
    // "url(#glow)" may become "url(#n1-glow-0)". Stepping past the start keeps the search from
    // finding the same url again.
    for (size_t at = text.find(url_start); at != text.npos; at = text.find(url_start, at)) {
      at += url_start.size();
      const size_t length = text.find(')', at) - at;
      text.replace(at, length, define(resolve(sheet, text.substr(at, length)), frame));
    }
    return text;
  }

  Element resolve(const Sheet& from, const std::string& id) {
    for (const Sheet* sheet : enter(from).scope)
      if (const xml_node node = sheet->find(id)) return {sheet, node};
    if (!missing_) throw Error("{} refers to #{}, which neither it nor its data-uses have", from.name(), id);
    // define() turns the empty element into the id "nothing". An id is listed once for each
    // reference that fails.
    missing_->push_back(id);
    return {};
  }

  /// Puts the element, as it is in that frame, among the definitions and returns its id there.
  std::string define(Element target, int frame) {
    if (!target) return "nothing";
    const std::string own_id = target.node.attribute("id").value();
    std::string id = fmt::format("{}{}-{}", enter(*target.sheet).prefix, own_id, frame_tag(target, frame));
    // Taking the id before copying ends circular references: an element that leads back to itself
    // finds the id taken and just links to it.
    if (!defined_.insert(id).second) return id;
    // The id goes on the first child, which is the look's group if there is one, so a reference
    // shows the look too. If nothing was copied, the empty holder takes the id.
    xml_node holder = defs_.append_child("g");
    copy(target, frame, holder);
    set(holder.first_child() ? holder.first_child() : holder, "id", id);
    return id;
  }

  /// Counts the frames asked of an element, so that frames that look alike also read alike.
  size_t frame_tag(Element target, int frame) {
    auto& tags = frame_tags_[target.node];
    // If frames 12 and 40 are asked for in that order, they get tags 0 and 1. In a document that
    // asks for 40 alone, it gets 0.
    return tags.emplace(frame, tags.size()).first->second;
  }

  Library& library_;
  std::vector<std::string>* missing_;
  pugi::xml_document out_;
  xml_node defs_;
  std::map<const Sheet*, Entered> entered_;
  std::map<size_t, std::string> styles_;
  std::map<xml_node, std::map<int, size_t>> frame_tags_;
  std::set<std::string> defined_;
};

}  // namespace

std::string compose_frame(Library& library, Element picture, int frame) {
  Composer composer(library);
  composer.copy(picture, frame, composer.open(*picture.sheet));
  return composer.text();
}

std::string compose_part(Library& library, const Sheet& sheet, const std::vector<xml_node>& nodes) {
  std::vector<xml_node> around;
  // Needs at least one node, and all of them under one parent within this sheet, since only the
  // first is followed up to the root. Inserting at the front puts the outermost group first.
  for (xml_node group = nodes.front().parent(); group != sheet.root(); group = group.parent())
    around.insert(around.begin(), group);

  Composer composer(library);
  xml_node parent = composer.open(sheet);
  for (const xml_node group : around) parent = composer.copy_bare({&sheet, group}, 0, parent);
  for (const xml_node node : nodes) composer.copy({&sheet, node}, 0, parent);
  return composer.text();
}

std::string compose_scene(Library& library, const Sheet& sheet, std::vector<std::string>& missing) {
  Composer composer(library, &missing);
  const xml_node parent = composer.open(sheet);
  for (const xml_node node : sheet.root().children()) composer.copy({&sheet, node}, 0, parent);
  return composer.text();
}

}  // namespace bake
