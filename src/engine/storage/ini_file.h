#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage;

/// Sections of keys and values. Keys it is never asked about are kept as they are.
class Ini {
 public:
  explicit Ini(std::string_view text = {});
  Ini(Ini&&) noexcept;
  Ini& operator=(Ini&&) noexcept;
  ~Ini();

  /// A value that is no finite number reads as missing.
  std::optional<double> find(std::string_view section, std::string_view key) const;
  double read(std::string_view section, std::string_view key, double fallback) const;
  std::string read_text(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, double value);
  void write_text(std::string_view section, std::string_view key, std::string_view value);
  bool has_section(std::string_view section) const;
  void erase_section(std::string_view section);

  std::string text() const;

 protected:
  struct Content;
  std::unique_ptr<Content> content_;
};

/// An ini file held in memory. The engine stores what a frame changed at that frame's end, all together.
class IniFile : public Ini {
 public:
  /// Throws std::runtime_error when the file exists but cannot be read.
  IniFile(Storage& storage, const std::string& name);

  /// Does nothing unless a value has changed. A failure is reported once, and the store is tried again later.
  void store();

 private:
  IniFile(Storage& storage, const std::string& name, std::string text);
  bool set_original_aside();

  Storage& storage_;
  std::string name_;
  std::optional<std::string> damaged_original_;  ///< until a copy of it is stored
  bool failing_ = false;
};

}  // namespace engine
