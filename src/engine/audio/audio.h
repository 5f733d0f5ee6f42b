#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/handles.h"

namespace engine {

class Library;
class Mixer;

/// One playing of a sound. It stays safe to use after the sound has ended.
enum class Voice : std::uint64_t { none };

struct Playback {
  bool loop = false;
  int priority = 8;  ///< when the 64 voices run out, the lowest gives way
  double gain = 1;
};

/// Plays sounds and keeps their time itself, so that "is playing" is the same muted, headless or without a
/// sound device. What is heard is the sound's gain × the voice's × the master gain.
class Audio {
 public:
  Audio(const Library& library, Mixer& mixer);
  ~Audio();

  Voice play(Sound sound, const Playback& playback = {});
  void stop(Sound sound);
  void stop(Voice voice);
  void stop_if(const std::function<bool(Sound)>& unwanted);

  bool is_playing(Sound sound) const;
  bool is_playing(Voice voice) const;
  bool any_playing(const std::function<bool(Sound)>& wanted) const;
  /// Seconds from the start of the clip; 0 once it has ended.
  double position(Voice voice) const;

  /// A sound's gain lasts for later plays. Setting a gain ends a fade that is under way.
  void set_gain(Sound sound, double gain, double fade_seconds = 0);
  void set_gain(Voice voice, double gain, double fade_seconds = 0);
  double gain(Sound sound) const;
  double gain(Voice voice) const;
  void set_master_gain(double gain);
  double master_gain() const;

  /// Gets a folder's sounds ready over the next frames. Any other sound is loaded when it is first played.
  void load(Folder folder);
  /// Also true when loading has failed.
  bool is_loaded(Folder folder) const;
  void unload(Folder folder);

  void advance(double seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
