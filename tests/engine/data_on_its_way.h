#pragma once

#include <set>
#include <string>

#include "engine/assets/library.h"
#include "engine/storage/files.h"

namespace engine {

/// A data folder some of whose files are still on their way, as in a browser, until the test lets them come.
struct DataOnItsWay : DataFiles {
  explicit DataOnItsWay(std::string data_folder, std::set<std::string> coming)
      : folder(std::move(data_folder)), still_coming(std::move(coming)) {}

  std::optional<std::string> bytes(std::string_view file) const override {
    if (still_coming.contains(std::string(file))) return std::nullopt;
    return file_bytes(folder + "/" + std::string(file));
  }
  Arrival arrival(std::string_view file) const override {
    if (!still_coming.contains(std::string(file))) return Arrival::here;
    ++asked;
    return Arrival::coming;
  }

  std::string folder;
  std::set<std::string> still_coming;
  mutable int asked = 0;
};

}  // namespace engine
