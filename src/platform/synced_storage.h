#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/storage/storage.h"

namespace platform {

/// Files kept where they are quick to reach and copied whole to a lasting store at the end of each frame that
/// changed them, all in one go: as a browser keeps them, where the lasting store takes each batch wholly or not at
/// all. A frame that changed nothing costs nothing.
class SyncedStorage : public engine::Storage {
 public:
  struct Changes {
    std::map<std::string, std::string, std::less<>> written;
    std::set<std::string, std::less<>> removed;

    bool empty() const { return written.empty() && removed.empty(); }
  };
  using Keep = std::function<void(const Changes&)>;

  SyncedStorage(engine::Storage& working, Keep keep) : working_(working), keep_(std::move(keep)) {}

  std::optional<std::string> read(std::string_view name) override { return working_.read(name); }
  bool write(std::string_view name, std::string_view bytes) override {
    if (!working_.write(name, bytes)) return false;
    note_written(name, bytes);
    return true;
  }
  Made make_new(std::string_view name, std::string_view bytes) override {
    const Made made = working_.make_new(name, bytes);
    if (made == Made::made) note_written(name, bytes);
    return made;
  }
  void remove(std::string_view name) override {
    working_.remove(name);
    pending_.written.erase(std::string(name));
    pending_.removed.emplace(name);
  }
  std::string path_of(std::string_view name) const override { return working_.path_of(name); }

  /// Hands on what changed since the last call, if anything did.
  void flush() {
    if (pending_.empty()) return;
    keep_(pending_);
    pending_ = {};
  }

 private:
  void note_written(std::string_view name, std::string_view bytes) {
    pending_.written.insert_or_assign(std::string(name), std::string(bytes));
    pending_.removed.erase(std::string(name));
  }

  engine::Storage& working_;
  Keep keep_;
  Changes pending_;
};

}  // namespace platform
