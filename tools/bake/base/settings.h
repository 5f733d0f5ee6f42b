#pragma once

#include <toml++/toml.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/files.h"

// Strict reading of TOML files, so that a misspelt key is reported instead of ignored.
namespace bake {

/// One table of a file that holds nothing but tables.
struct Entry {
  std::string name;
  std::string where;  ///< "file:line"
  std::string title;  ///< The comment on its line or above it.
  toml::table table;
};

/// In the order of the file, which messages call `shown_as`.
std::vector<Entry> read_entries(const fs::path& file, const std::string& shown_as);

void allow_only(const toml::table& table, std::initializer_list<std::string_view> keys);

template <class T>
std::optional<T> optional_value(const toml::table& table, std::string_view key) {
  std::optional<T> value = table[key].value<T>();
  if (!value && table.contains(key)) throw Error("\"{}\" has the wrong kind of value", key);
  return value;
}

template <class T>
T required_value(const toml::table& table, std::string_view key) {
  if (const std::optional<T> value = optional_value<T>(table, key)) return *value;
  throw Error("\"{}\" is missing", key);
}

}  // namespace bake
