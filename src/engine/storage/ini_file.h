#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
  /// Whether the key is there, whatever its value.
  bool has(std::string_view section, std::string_view key) const;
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

  /// A damaged file is kept aside as it was, under a name of its own, at the first store. That name, the first time
  /// it is asked for once the copy is there; nothing before and after, so that it is told of once.
  std::optional<std::string> take_kept_copy() { return std::exchange(kept_copy_, std::nullopt); }
  /// Whether storing began to fail, after a store had worked or at the first try, since this was last asked: true
  /// once for each spell in which storing fails, so that it is told of once and not at every frame.
  bool take_failure() { return std::exchange(failure_untold_, false); }
  /// Whether a store has worked since the file was read.
  bool ever_stored() const { return ever_stored_; }
  /// Keeps the file aside as it was read at the next store, as a damaged one is, for a file whose lines all make
  /// sense but that cannot be whole or holds what was never written to it.
  void keep_as_damaged() { keep_aside(true); }
  /// Keeps the file aside as it was read at the next store, under a damaged one's name, without telling of it.
  void keep_a_copy() { keep_aside(false); }

 private:
  IniFile(Storage& storage, const std::string& name, std::string text);
  void keep_aside(bool told);
  bool set_original_aside();

  Storage& storage_;
  std::string name_;
  std::string as_read_;
  std::optional<std::string> damaged_original_;  ///< until a copy of it is stored
  std::optional<std::string> kept_copy_;         ///< until it is told of
  std::optional<std::string> copy_name_;         ///< once it is stored
  int copy_number_ = 1;                          ///< the first that may be free, as storing is tried again
  int unreadable_copies_ = 0;                    ///< passed over
  bool set_aside_ = false;                       ///< a file is kept aside once
  bool told_ = false;
  bool failing_ = false;
  bool failure_untold_ = false;
  bool ever_stored_ = false;
};

}  // namespace engine
