/*
 * Finds objects and texts in the running game by the names and words a script uses. Classes are
 * matched through the run-time type information of the Itanium C++ ABI, so a new class can be
 * found by name without being registered. Positions are turned into screen space, where the
 * driver's pointer works.
 */
#include "drive/screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <sstream>
#include <typeinfo>

#include "assets/tutorial/narrator.h"

namespace pemma::drive {
namespace {

std::string plain_name(const std::type_info& type) {
  // __cxa_demangle allocates its result with malloc, hence std::free. When it gives null, the
  // mangled name stands in.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  std::string_view name = full ? full.get() : type.name();
  // Template arguments go first, since they may hold colons of their own:
  // pemma::Holder<pemma::Cup> gives Holder. With no colon, rfind gives npos, and npos + 1 is 0,
  // which keeps the whole name.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

bool is_or_derives_from(const std::type_info& type, std::string_view name) {
  // The mangled name holds the plain one, and is much quicker to look at.
  if (std::string_view(type.name()).find(name) != std::string_view::npos && plain_name(type) == name) return true;
  // The ABI describes a class with a single, public, non-virtual base by one type and other
  // classes with bases by another. A class without bases is neither, which ends the search.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return is_or_derives_from(*single->__base_type, name);
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several != nullptr &&
         std::ranges::any_of(std::span(several->__base_info, several->__base_count),
                             [&](const auto& base) { return is_or_derives_from(*base.__base_type, name); });
}

/// The words of a text with one blank after each.
std::string as_read(std::string text) {
  // A # is a line break in the game's texts, so "Play#now" and "Play  now" both read as "Play now
  // ". The blank at the end does no harm, as both sides of a comparison pass through here.
  std::ranges::replace(text, '#', ' ');
  std::istringstream words(text);
  std::string read;
  for (std::string word; words >> word;) read += word + ' ';
  return read;
}

}  // namespace

std::string class_name(const Instance& instance) { return plain_name(typeid(instance)); }

std::vector<const Instance*> instances_named(const Game& game, std::string_view name) {
  std::vector<const Instance*> found;
  for (const Instance& instance : game.each<Instance>())
    if (is_or_derives_from(typeid(instance), name)) found.push_back(&instance);
  return found;
}

Point on_screen(const Game& game, const Instance& instance, Point point) {
  // What outlasts the room belongs to the HUD, which no view moves.
  return instance.persistent ? point : game.on_screen(point);
}

Box box_on_screen(const Game& game, const Instance& instance, const Box& box) {
  return Box::between(on_screen(game, instance, box.top_left()),
                      on_screen(game, instance, Point{box.right, box.bottom}));
}

std::optional<Point> find_text(const Game& game, std::string_view text) {
  const std::string wanted = as_read(std::string(text));
  std::optional<Point> found;
  // Goes on after a match, so that the last one drawn wins.
  for (const engine::ShownText& shown : game.canvas.shown_texts())
    if (as_read(shown.text) == wanted) found = shown.centre;
  return found;
}

std::vector<engine::ShownPicture> shown_hands(const Game& game) {
  // The hand's picture has its origin at the fingertip.
  return game.canvas.shown(s_gui_hand);
}

}  // namespace pemma::drive
