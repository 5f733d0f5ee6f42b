/*
 * Parses a TOML file whose top level may hold nothing but tables, and pairs each table with its
 * position and a title taken from nearby comments. The text is read once but used twice: by the
 * parser, and as plain lines, since the parsed tables no longer hold the comments.
 */
#include "base/settings.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "base/text.h"

namespace bake {
namespace {

std::string comment_in(const std::string& line) {
  const size_t hash = line.find('#');
  return hash == line.npos ? "" : join(split(line.substr(hash + 1)));
}

// A comment on the table's own line wins. Otherwise this climbs over the unbroken run of comment
// lines above and puts each in front of the last, so they read from top to bottom.
std::string title_at(const std::vector<std::string>& lines, size_t index) {
  std::string title = comment_in(lines.at(index));
  if (!title.empty()) return title;
  while (index > 0 && lines[--index].starts_with('#')) title = comment_in(lines[index]) + " " + title;
  return join(split(title));
}

}  // namespace

std::vector<Entry> read_entries(const fs::path& file, const std::string& shown_as) {
  const std::string text = read_file(file);
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& fault) {
    throw Error("{}:{}: {}", shown_as, fault.source().begin.line, fault.description());
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  // The parsed table iterates by key, so sorting by line brings back the order of the file.
  std::multimap<size_t, Entry> by_line;
  for (const auto& [key, node] : root) {
    const size_t line = node.source().begin.line;
    const std::string where = fmt::format("{}:{}", shown_as, line);
    if (!node.is_table()) throw Error("{}: {} is not in a table", where, key.str());
    // Parser lines count from 1, the vector from 0.
    by_line.emplace(line, Entry{std::string(key.str()), where, title_at(lines, line - 1), *node.as_table()});
  }
  std::vector<Entry> entries;
  for (auto& [line, entry] : by_line) entries.push_back(std::move(entry));
  return entries;
}

void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : table)
    if (std::ranges::find(keys, key.str()) == keys.end()) throw Error("there is no setting \"{}\"", key.str());
}

}  // namespace bake
