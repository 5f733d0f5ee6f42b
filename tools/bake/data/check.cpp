/*
 * Bakes each picture and sound as a job of its own and tests the result against simple limits. A
 * failed test throws inside its job, with the place and name of the asset around it, and the jobs'
 * faults are handed back together.
 */
#include "data/check.h"

#include "base/jobs.h"
#include "data/sources.h"
#include "sounds/mixing.h"
#include "sounds/sox.h"

namespace bake {
namespace {

// Decibels from full scale.
constexpr double inaudible = -50;
// Slightly below full scale, so that a peak which reaches full scale counts as clipping.
constexpr double clipping_peak = -0.01;

// The number of frames matters even for an invisible picture, so it is tested first; the tests for
// ink and clipping are then skipped.
void check_picture(const Drawing& drawing) {
  const Traits& traits = drawing.traits;
  if (traits.frames < traits.needs) throw Error("it has {} frames and needs {}", traits.frames, traits.needs);
  if (traits.invisible) return;
  if (drawing.ink.empty()) throw Error("it is empty");
  for (const Drawing::Frame& frame : drawing.frames)
    for (const Drawing::Layer& layer : frame)
      if (layer.sprite->clipped) throw Error("it is clipped: the drawing goes on beyond what can be rendered");
}

/// Listens to the encoded file, since encoding can raise the peaks.
void check_sound(const BakedSound& sound, int channels) {
  const ScratchFolder scratch;
  write_file(scratch / "sound.ogg", sound.ogg);
  const Wave wave = load_wave(scratch / "sound.ogg", channels);
  if (wave.loudness() < inaudible) throw Error("it is too quiet to hear ({:.0f} dB)", wave.loudness());
  if (wave.peak() > clipping_peak) throw Error("it clips");
}

}  // namespace

Faults check(const fs::path& assets, const Cache& cache) {
  Library library(assets);
  const std::vector<FolderSource> folders = read_folders(library);
  Jobs jobs;
  for (const FolderSource& folder : folders) {
    // The subjects of a folder share one studio. The jobs run after this loop has ended, so each
    // holds a shared pointer that keeps the studio alive.
    const auto studio = std::make_shared<Studio>(library, cache);
    for (const Subject& subject : folder.subjects)
      jobs.add([&subject, studio] {
        const Drawing drawing = studio->draw(subject);
        within(subject.where + ": " + subject.traits.name, [&] { check_picture(drawing); });
      });
    for (const SoundSource& sound : folder.sounds)
      jobs.add([&] {
        const BakedSound baked = bake_sound(cache, sound);
        within(sound.where + ": " + sound.name, [&] { check_sound(baked, sound.music ? 2 : 1); });
      });
  }
  // Unlike run_or_throw, this returns the faults, so one bad asset does not hide the others.
  return jobs.run();
}

}  // namespace bake
