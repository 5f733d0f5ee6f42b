#include "engine/storage/ini_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/numbers.h"
#include "engine/say.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Every store begins with the first line and ends with the last, so that a file cut short, even at a line's end, is
/// known for one. A file without the first was written before files had them, and is taken as it is.
constexpr std::string_view first_line = "; A file written whole ends with the line \"; end\".";
constexpr std::string_view last_line = "; end";

bool is_control(char letter) { return static_cast<unsigned char>(letter) < ' ' && letter != '\t'; }

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  return read_number(text);
}

struct Value {
  std::string text;  ///< as it stands in the file, quotes included
  std::optional<double> number;
};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
T& find_or_add(ByName<T>& map, std::string_view name) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

struct Ini::Content {
  ByName<ByName<Value>> sections;
  bool changed = false;
  bool has_bad_lines = false;
  bool has_repeats = false;  ///< a section or a key given twice, which a file written from this never holds
  bool has_first_line = false;
  bool has_last_line = false;

  const Value* find(std::string_view section, std::string_view key) const {
    const auto keys = sections.find(section);
    if (keys == sections.end()) return nullptr;
    const auto value = keys->second.find(key);
    return value == keys->second.end() ? nullptr : &value->second;
  }

  void set(std::string_view section, std::string_view key, std::string_view text) {
    find_or_add(find_or_add(sections, section), key) = {std::string(text), parse_number(unquoted(text))};
  }

  /// False for a line that makes no sense. A heading without its bracket still ends the section before it.
  bool parse_line(std::string_view line, std::optional<std::string_view>& section) {
    if (line.empty() || line.front() == ';' || line.front() == '#') return true;
    if (std::ranges::any_of(line, is_control)) return false;
    if (line.front() == '[') {
      section = trimmed(line.substr(1, line.find(']') - 1));
      if (line.back() != ']') return false;
      if (sections.contains(*section)) has_repeats = true;
      find_or_add(sections, *section);
      return true;
    }
    const std::size_t equals = line.find('=');
    if (!section || equals == 0 || equals == std::string_view::npos) return false;
    const std::string_view key = trimmed(line.substr(0, equals));
    if (find(*section, key) != nullptr) has_repeats = true;
    set(*section, key, trimmed(line.substr(equals + 1)));
    return true;
  }
};

Ini::Ini(std::string_view text) : content_(std::make_unique<Content>()) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  std::optional<std::string_view> section;
  // A file that is only the start of the first line was cut in it.
  const std::string_view first = trimmed(text.substr(0, text.find('\n')));
  content_->has_first_line = first == first_line || (text.find('\n') == std::string_view::npos && !first.empty() &&
                                                     first_line.starts_with(first));
  while (!text.empty()) {
    const std::string_view whole_line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), whole_line.size() + 1));
    const std::string_view line = trimmed(whole_line);
    if (line == last_line) content_->has_last_line = true;
    if (!content_->parse_line(line, section)) content_->has_bad_lines = true;
  }
}

Ini::Ini(Ini&&) noexcept = default;
Ini& Ini::operator=(Ini&&) noexcept = default;
Ini::~Ini() = default;

std::optional<double> Ini::find(std::string_view section, std::string_view key) const {
  const Value* value = content_->find(section, key);
  return value != nullptr ? value->number : std::nullopt;
}

double Ini::read(std::string_view section, std::string_view key, double fallback) const {
  return find(section, key).value_or(fallback);
}

std::string Ini::read_text(std::string_view section, std::string_view key) const {
  const Value* value = content_->find(section, key);
  return value != nullptr ? std::string(unquoted(value->text)) : std::string();
}

void Ini::write(std::string_view section, std::string_view key, double value) {
  // What is no number would read as missing, so the last good value stays.
  if (!std::isfinite(value) || find(section, key) == value) return;
  content_->set(section, key, exact_text(value));
  content_->changed = true;
}

void Ini::write_text(std::string_view section, std::string_view key, std::string_view value) {
  std::string text(value);
  std::ranges::replace_if(text, is_control, ' ');
  if (unquoted(trimmed(text)) != text) text = fmt::format("\"{}\"", text);
  if (const Value* old = content_->find(section, key); old != nullptr && old->text == text) return;
  content_->set(section, key, text);
  content_->changed = true;
}

bool Ini::has(std::string_view section, std::string_view key) const { return content_->find(section, key) != nullptr; }

bool Ini::has_section(std::string_view section) const { return content_->sections.contains(section); }

void Ini::erase_section(std::string_view section) {
  if (content_->sections.erase(std::string(section)) > 0) content_->changed = true;
}

std::string Ini::text() const {
  std::string text;
  for (const auto& [section, keys] : content_->sections) {
    text.append(text.empty() ? "[" : "\n[").append(section).append("]\n");
    for (const auto& [key, value] : keys) text.append(key).append("=").append(value.text).append("\n");
  }
  return text;
}

IniFile::IniFile(Storage& storage, const std::string& name) : IniFile(storage, name, storage.read(name).value_or("")) {}

IniFile::IniFile(Storage& storage, const std::string& name, std::string text)
    : Ini(text), storage_(storage), name_(name), as_read_(std::move(text)) {
  const bool cut_short = content_->has_first_line && !content_->has_last_line;
  if (content_->has_bad_lines || content_->has_repeats || cut_short) keep_as_damaged();
}

void IniFile::keep_aside(bool told) {
  if (!set_aside_) damaged_original_ = as_read_;
  set_aside_ = true;
  if (told && !std::exchange(told_, true) && copy_name_) kept_copy_ = copy_name_;
}

void IniFile::store() {
  if (!content_->changed) return;
  const bool stored =
      set_original_aside() && storage_.write(name_, fmt::format("{}\n{}{}\n", first_line, text(), last_line));
  if (!stored && !failing_) {
    engine::say(
        fmt::format("Cannot store {}; the old file stays and storing is tried again.", storage_.path_of(name_)));
    failure_untold_ = true;
  }
  failing_ = !stored;
  ever_stored_ = ever_stored_ || stored;
  content_->changed = !stored;
}

/// A number whose file cannot be read is taken as well: that file is kept, and the next number is tried. A copy that
/// holds the same bytes already is the copy, so that a save that could not be replaced after it was kept is not kept
/// again at every launch. The copies are counted so that a folder where nothing can be read does not keep this going
/// for ever.
bool IniFile::set_original_aside() {
  constexpr int most_copies = 1000;
  for (int number = 1; damaged_original_; ++number) {
    if (number > most_copies) return false;
    const std::string copy = fmt::format("{}.damaged-{}", name_, number);
    std::optional<std::string> there;
    try {
      there = storage_.read(copy);
    } catch (const std::runtime_error&) {
      continue;
    }
    if (there && there != damaged_original_) continue;
    if (!there && !storage_.write(copy, *damaged_original_)) return false;
    damaged_original_.reset();
    copy_name_ = copy;
    if (told_) kept_copy_ = copy;
  }
  return true;
}

}  // namespace engine
