#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"

namespace bake {

std::string digest(std::string_view content);

/// Results kept under the digest of everything they were made from, so that any number of checkouts
/// can share one folder at once. Without a folder nothing is kept.
class Cache {
 public:
  Cache() = default;
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  /// The cache that $PEMMA_BAKE_CACHE names, or else the one in `fallback`.
  static Cache from_environment(const fs::path& fallback);
  /// For the commands that have no build folder: the same, or else the user's own cache.
  static Cache for_previews();

  bool keeps() const { return !folder_.empty(); }
  std::optional<std::string> find(std::string_view inputs) const;
  void store(std::string_view inputs, std::string_view result) const;
  std::string find_or_make(std::string_view inputs, const std::function<std::string()>& make) const;

 private:
  fs::path file_for(std::string_view inputs) const;

  fs::path folder_;
};

}  // namespace bake
