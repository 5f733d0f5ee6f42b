#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "engine/storage/storage.h"

// Devices for a game that runs with no machine around it.

namespace platform {

class SilentMixer : public engine::Mixer {
 public:
  void load(engine::Sound /*sound*/) override {}
  void unload(engine::Sound /*sound*/) override {}
  void start(int /*channel*/, engine::Sound sound, bool /*loop*/, double /*gain*/) override {
    if (on_start) on_start(sound);
  }
  void set_gain(int /*channel*/, double /*gain*/) override {}
  void stop(int /*channel*/) override {}

  std::function<void(engine::Sound)> on_start;
};

class MemoryStorage : public engine::Storage {
 public:
  std::optional<std::string> read(std::string_view name) override {
    const auto found = files.find(name);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
  }
  bool write(std::string_view name, std::string_view bytes) override {
    if (full) return false;
    files[std::string(name)] = bytes;
    ++writes;
    return true;
  }
  void remove(std::string_view name) override { files.erase(std::string(name)); }
  std::string path_of(std::string_view name) const override { return std::string(name); }

  std::map<std::string, std::string, std::less<>> files;
  bool full = false;
  int writes = 0;
};

/// Stands still until it is moved on.
class SimulatedClock : public engine::Clock {
 public:
  /// How far local time is ahead of UTC at an instant.
  using Zone = std::function<double(engine::Instant)>;

  /// In a zone that is always the same offset ahead of UTC.
  explicit SimulatedClock(engine::Instant start = 0, double offset = 0)
      : SimulatedClock(start, [offset](engine::Instant) { return offset; }) {}
  SimulatedClock(engine::Instant start, Zone zone) : start_(start), zone_(std::move(zone)) {}

  engine::Instant now() const override { return start_ + frames_ / 60; }
  double utc_offset_at(engine::Instant instant) const override { return zone_(instant); }

  void advance_frames(double frames) { frames_ += frames; }
  void advance_seconds(double seconds) { start_ += seconds; }

 private:
  engine::Instant start_;
  Zone zone_;
  double frames_ = 0;  ///< counted apart, so that sixty of them make a second exactly
};

class FixedDisplay : public engine::Display {
 public:
  explicit FixedDisplay(engine::PixelSize size) : size_(size) {}

  engine::PixelSize size() const override { return size_; }
  void set_full_screen(bool on) override { full_screen = on; }
  void show_cursor(bool shown) override { cursor_shown = shown; }

  bool full_screen = true;
  bool cursor_shown = true;

 private:
  engine::PixelSize size_;
};

}  // namespace platform
