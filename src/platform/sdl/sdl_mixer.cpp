#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/manifest.h"
#include "engine/numbers.h"

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr double shortest_tune_seconds = 20;

}  // namespace

SdlMixer::SdlMixer(const engine::Library& library)
    : library_(library),
      open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) == 0) {
  if (open_)
    Mix_AllocateChannels(channels);
  else
    fmt::print(stderr, "Playing without sound: {}\n", SDL_GetError());
}

SdlMixer::~SdlMixer() {
  stream_.reset();
  clips_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::is_tune(engine::Sound sound) const { return library_.seconds(sound) >= shortest_tune_seconds; }

Mix_Chunk* SdlMixer::clip(engine::Sound sound) {
  const auto [entry, is_new] = clips_.try_emplace(sound.id);
  if (is_new) {
    entry->second.reset(Mix_LoadWAV(library_.path_of(library_[sound].file).c_str()));
    if (!entry->second) fmt::print(stderr, "Cannot play {}: {}\n", library_[sound].name, SDL_GetError());
  }
  return entry->second.get();
}

void SdlMixer::load(engine::Sound sound) {
  if (open_) clip(sound);
}

void SdlMixer::unload(engine::Sound sound) { clips_.erase(sound.id); }

void SdlMixer::start(int channel, engine::Sound sound, bool loop, double gain) {
  if (!open_) return;
  stop(channel);
  if (is_tune(sound) && !clips_.contains(sound.id) && Mix_PlayingMusic() == 0) {
    stream_.reset(Mix_LoadMUS(library_.path_of(library_[sound].file).c_str()));
    stream_channel_ = channel;
    set_gain(channel, gain);
    if (stream_) Mix_PlayMusic(stream_.get(), loop ? -1 : 1);
  } else if (Mix_Chunk* samples = clip(sound)) {
    set_gain(channel, gain);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
  }
}

void SdlMixer::set_gain(int channel, double gain) {
  if (!open_) return;
  const int volume = engine::rounded(std::min(gain, 1.0) * MIX_MAX_VOLUME);
  if (channel == stream_channel_)
    Mix_VolumeMusic(volume);
  else
    Mix_Volume(channel, volume);
}

void SdlMixer::stop(int channel) {
  if (!open_) return;
  Mix_HaltChannel(channel);
  if (channel != stream_channel_) return;
  stream_.reset();
  stream_channel_.reset();
}

void SdlMixer::set_paused(bool paused) const {
  if (!open_) return;
  constexpr int all_channels = -1;
  if (paused) {
    Mix_Pause(all_channels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(all_channels);
    Mix_ResumeMusic();
  }
}

}  // namespace platform
