#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds the game's own files.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Nothing when there is no such file. Throws std::runtime_error when there is one that cannot be read.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  /// Leaves either the old file or the whole new one, whatever happens. False when it is the old one.
  virtual bool write(std::string_view name, std::string_view bytes) = 0;
  virtual void remove(std::string_view name) = 0;
  virtual std::string path_of(std::string_view name) const = 0;
};

}  // namespace engine
