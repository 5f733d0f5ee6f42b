/*
 * Mixes the playing channels into the buffers that SDL asks for on the device's thread. The other
 * calls change a channel only under the device lock, which SDL also holds during the callback, so
 * mix() never meets a half-made change. A stop is only marked there, and carried out by add() in
 * the next buffer. Without a device, start() and load() do nothing.
 */
#include "platform/sdl/sdl_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/manifest.h"
#include "engine/say.h"

namespace platform {
namespace {

constexpr int buffer_samples = 1024;

}  // namespace

SdlMixer::SdlMixer(const engine::Library& library) : library_(library) {
  const auto fill = [](void* mixer, Uint8* bytes, int count) {
    static_cast<SdlMixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
  };
  const SDL_AudioSpec wanted{.freq = VorbisStream::sample_rate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = buffer_samples,
                             .callback = fill,
                             .userdata = this};
  // The last 0 allows no change to the wanted format: SDL converts for the device, and mix() can
  // rely on pairs of floats.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) engine::say(fmt::format("Playing without sound: {}", SDL_GetError()));
  // SDL opens a device paused, and the callback would never run without this.
  set_paused(false);
}

SdlMixer::~SdlMixer() {
  // Ends the callback before the members that it uses are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  for (Channel& channel : channels_)
    if (channel.stream) add(channel, samples);
  limiter_.apply(samples);
}

/// A new gain, and the silence of a stop, are reached over the length of the buffer: a sudden step would click.
void SdlMixer::add(Channel& channel, std::span<float> samples) {
  decoded_.assign(samples.size(), 0);
  // Decoding comes first in the test, so a stopping channel still gets one last buffer to fade out
  // over before its stream is freed.
  if (!channel.stream->add_to(decoded_, 1) || channel.stopping) channel.stream.reset();
  const float target = channel.stopping ? 0 : channel.gain;
  const float from = std::exchange(channel.heard_gain, target);
  // From gain 1 to 0 over 2048 samples, sample 1024 is weighted by 0.5.
  const float slope = (target - from) / static_cast<float>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += decoded_[i] * (from + slope * static_cast<float>(i));
}

std::string SdlMixer::read_file(engine::Sound sound) const { return library_.bytes(library_[sound].file).value_or(""); }

void SdlMixer::load(engine::Sound sound) {
  if (device_ == 0 || files_.contains(sound.id)) return;
  (files_[sound.id] = read_file(sound)).shrink_to_fit();
}

void SdlMixer::unload(engine::Sound sound) { files_.erase(sound.id); }

void SdlMixer::start(int channel, engine::Sound sound, bool loop, double gain) {
  if (device_ == 0) return;
  const auto loaded = files_.find(sound.id);
  auto stream = VorbisStream::open(loaded != files_.end() ? loaded->second : read_file(sound), loop);
  if (!stream) engine::say(fmt::format("Cannot play {}: its file is missing or damaged", library_[sound].name));
  // heard_gain takes its default from this gain, so a new sound begins at its level without a
  // ramp. A null stream leaves the channel silent.
  replace(channel, {std::move(stream), std::min(static_cast<float>(gain), 1.0F)});
}

void SdlMixer::set_gain(int channel, double gain) {
  SDL_LockAudioDevice(device_);
  channels_.at(channel).gain = std::min(static_cast<float>(gain), 1.0F);
  SDL_UnlockAudioDevice(device_);
}

void SdlMixer::stop(int channel) {
  SDL_LockAudioDevice(device_);
  channels_.at(channel).stopping = true;
  SDL_UnlockAudioDevice(device_);
}

void SdlMixer::replace(int channel, Channel with) {
  SDL_LockAudioDevice(device_);
  // The old stream leaves in `with` and is destroyed after the unlock, so freeing it does not hold
  // up the device's thread.
  std::swap(channels_.at(channel), with);
  SDL_UnlockAudioDevice(device_);
}

void SdlMixer::set_paused(bool paused) const { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

}  // namespace platform
