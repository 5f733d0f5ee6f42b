#pragma once

#include <optional>
#include <stdexcept>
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

  enum class Made {
    made,
    name_taken,  ///< by something there, whatever it is: a file, one that cannot be read, a link
    failed,      ///< and nothing is left of it
  };
  /// A new file, under a name that nothing has yet, written whole: what is there already is never written over, nor
  /// through. Where files are kept on a disk, the file is made in the folder itself.
  virtual Made make_new(std::string_view name, std::string_view bytes) {
    try {
      if (read(name)) return Made::name_taken;
    } catch (const std::runtime_error&) {
      return Made::name_taken;
    }
    return write(name, bytes) ? Made::made : Made::failed;
  }
  virtual std::string path_of(std::string_view name) const = 0;
};

}  // namespace engine
