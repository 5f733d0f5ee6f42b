/*
 * Keeps a list of the sounds that are playing and counts their time from the seconds passed to
 * advance, without asking the mixer anything. Playing a sound makes room in the list, picks a free
 * channel and tells the mixer to start; from then on the mixer hears about changes of gain and
 * about stops. Folders are loaded a few sounds at a time at the end of advance, so both fades and
 * loading stand still unless advance is called every frame. The library and the mixer are borrowed
 * and must outlive the Audio.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/assets/library.h"
#include "engine/assets/manifest.h"
#include "engine/audio/mixer.h"
#include "engine/numbers.h"

namespace engine {
namespace {

// Shared by all folders, so ten sounds that are ready take three frames: 4, 4 and 2.
constexpr int loads_per_frame = 4;

/// A loudness that may be on its way to another.
class Gain {
 public:
  Gain() = default;
  explicit Gain(double value) { set(value, 0); }

  double value() const { return value_; }

  // A fade starts from the present value, even in the middle of another fade. From 1 to 0 in 2
  // seconds gives a rate of 0.5 a second. Without a fade time the value jumps, and the rate stays
  // 0.
  void set(double target, double fade_seconds) {
    target_ = std::max(target, 0.0);
    if (fade_seconds <= 0) value_ = target_;
    per_second_ = fade_seconds > 0 ? std::abs(target_ - value_) / fade_seconds : 0;
  }

  void advance(double seconds) {
    if (value_ != target_) step_towards(value_, target_, per_second_ * seconds);
  }

 private:
  double value_ = 1;
  double target_ = 1;
  double per_second_ = 0;
};

struct Playing {
  Voice voice;
  Sound sound;
  int channel;
  bool loop;
  int priority;
  Gain gain;
  double length;
  double position = 0;
  // The gain last sent to the mixer, kept so that send_gains can pass over voices whose gain has
  // not changed.
  double heard_gain = 0;
};

std::vector<Sound> sounds_in(const Library& library, Folder folder) {
  std::vector<Sound> sounds;
  for (const SoundData& sound : library.manifest().sounds)
    if (sound.folder == folder) sounds.push_back({asset_id(sound.name)});
  return sounds;
}

}  // namespace

struct Audio::State {
  const Library& library;
  Mixer& mixer;
  std::vector<Playing> playing;  ///< oldest first
  std::map<std::uint32_t, Gain> sound_gains;
  std::map<std::uint32_t, std::vector<Sound>> still_to_load;  ///< by folder; an empty list is a loaded folder
  double master_gain = 1;
  std::uint64_t last_voice = 0;
  int last_channel = 0;

  Playing* find(Voice voice) {
    const auto found = std::ranges::find(playing, voice, &Playing::voice);
    return found == playing.end() ? nullptr : &*found;
  }

  double sound_gain(Sound sound) const {
    const auto found = sound_gains.find(sound.id);
    return found == sound_gains.end() ? 1 : found->second.value();
  }

  double gain_to_hear(const Playing& one) const { return sound_gain(one.sound) * one.gain.value() * master_gain; }

  // Has to run after anything that changes one of the three gains, or the mixer goes on with the
  // old product.
  void send_gains() {
    for (Playing& one : playing) {
      const double gain = gain_to_hear(one);
      if (gain != one.heard_gain) mixer.set_gain(one.channel, gain);
      one.heard_gain = gain;
    }
  }

  template <class Unwanted>
  void stop_where(Unwanted unwanted) {
    std::erase_if(playing, [&](const Playing& one) {
      if (!unwanted(one)) return false;
      mixer.stop(one.channel);
      return true;
    });
  }

  bool make_room(int priority) {
    if (playing.size() < Mixer::channels) return true;
    // Among equals min_element finds the first, which is the oldest. With 64 voices of priority 8,
    // a new one of 8 replaces the oldest, while one of 7 is refused.
    const auto weakest = std::ranges::min_element(playing, {}, &Playing::priority);
    if (weakest->priority > priority) return false;
    // The mixer is not told to stop: the channel just vacated is the one free_channel will find,
    // and start replaces what it plays.
    playing.erase(weakest);
    return true;
  }

  /// Channels take turns, so that the tail of a clip that the device is still playing is not cut off.
  int free_channel() {
    // Ends only if some channel is free, so make_room must have succeeded first.
    do last_channel = (last_channel + 1) % Mixer::channels;
    while (std::ranges::find(playing, last_channel, &Playing::channel) != playing.end());
    return last_channel;
  }

  /// Latest first; a sound whose file is still coming waits for a later frame.
  void load_some() {
    int budget = loads_per_frame;
    for (auto& [folder, sounds] : still_to_load) {
      // Walks backwards so that erasing is simple: erase returns the place after the removed
      // sound, and the next step back lands on the one before it. Sounds still coming are skipped
      // without using up the budget.
      for (auto next = sounds.end(); budget > 0 && next != sounds.begin();) {
        --next;
        if (library.arrival(library[*next].file) == Arrival::coming) continue;
        mixer.load(*next);
        next = sounds.erase(next);
        --budget;
      }
    }
  }
};

Audio::Audio(const Library& library, Mixer& mixer) : state_(new State{library, mixer}) {}

Audio::~Audio() {
  // The mixer lives on after this object, so its channels have to be silenced here.
  state_->stop_where([](const Playing&) { return true; });
}

Voice Audio::play(Sound sound, const Playback& playback) {
  // The order matters: make_room may remove a voice, and free_channel depends on the gap.
  if (!sound || !state_->make_room(playback.priority)) return Voice::none;
  // Counting up before use makes the first voice 1, so no playing is ever mistaken for
  // Voice::none, and the number of an ended voice does not come back.
  Playing one{.voice = Voice{++state_->last_voice},
              .sound = sound,
              .channel = state_->free_channel(),
              .loop = playback.loop,
              .priority = playback.priority,
              .gain = Gain(playback.gain),
              .length = state_->library.seconds(sound)};
  // Recorded before the start, so that the next send_gains does not repeat the same gain.
  one.heard_gain = state_->gain_to_hear(one);
  state_->mixer.start(one.channel, sound, one.loop, one.heard_gain);
  state_->playing.push_back(one);
  return one.voice;
}

void Audio::stop(Sound sound) {
  state_->stop_where([&](const Playing& one) { return one.sound == sound; });
}

void Audio::stop(Voice voice) {
  state_->stop_where([&](const Playing& one) { return one.voice == voice; });
}

void Audio::stop_if(const std::function<bool(Sound)>& unwanted) {
  state_->stop_where([&](const Playing& one) { return unwanted(one.sound); });
}

bool Audio::is_playing(Sound sound) const {
  return std::ranges::find(state_->playing, sound, &Playing::sound) != state_->playing.end();
}

bool Audio::is_playing(Voice voice) const { return state_->find(voice) != nullptr; }

bool Audio::any_playing(const std::function<bool(Sound)>& wanted) const {
  return std::ranges::any_of(state_->playing, wanted, &Playing::sound);
}

double Audio::position(Voice voice) const {
  const Playing* one = state_->find(voice);
  return one != nullptr ? one->position : 0;
}

void Audio::set_gain(Sound sound, double gain, double fade_seconds) {
  // A sound without an entry gets one with gain 1 here, so a first fade starts from full loudness.
  state_->sound_gains[sound.id].set(gain, fade_seconds);
  state_->send_gains();
}

void Audio::set_gain(Voice voice, double gain, double fade_seconds) {
  if (Playing* one = state_->find(voice)) one->gain.set(gain, fade_seconds);
  state_->send_gains();
}

double Audio::gain(Sound sound) const { return state_->sound_gain(sound); }

double Audio::gain(Voice voice) const {
  const Playing* one = state_->find(voice);
  return one != nullptr ? one->gain.value() : 0;
}

void Audio::set_master_gain(double gain) {
  state_->master_gain = std::max(gain, 0.0);
  state_->send_gains();
}

double Audio::master_gain() const { return state_->master_gain; }

void Audio::load(Folder folder) {
  // Loading a folder twice changes nothing, since its entry stays, even as an empty list, until
  // unload. A folder without sounds counts as loaded at once.
  if (!state_->still_to_load.contains(folder.id)) state_->still_to_load[folder.id] = sounds_in(state_->library, folder);
}

bool Audio::is_loaded(Folder folder) const {
  const auto found = state_->still_to_load.find(folder.id);
  return found != state_->still_to_load.end() && found->second.empty();
}

void Audio::unload(Folder folder) {
  // Dropping the entry cancels what was still to be loaded and lets a later load begin afresh. The
  // sounds are stopped before their data is given up.
  state_->still_to_load.erase(folder.id);
  for (const Sound sound : sounds_in(state_->library, folder)) {
    stop(sound);
    state_->mixer.unload(sound);
  }
}

void Audio::advance(double seconds) {
  for (auto& [sound, gain] : state_->sound_gains) gain.advance(seconds);
  for (Playing& one : state_->playing) {
    one.gain.advance(seconds);
    one.position += seconds;
    if (one.loop) one.position = wrapped(one.position, one.length);
  }
  // Ended clips leave the list without a stop to the mixer, so the device can finish their tails.
  // This comes before send_gains, so they get no more changes of gain.
  std::erase_if(state_->playing, [](const Playing& one) { return !one.loop && at_least(one.position, one.length); });
  state_->send_gains();
  state_->load_some();
}

}  // namespace engine
