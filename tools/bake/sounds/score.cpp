/*
 * Turns a score in ABC notation into sound: abc2midi writes a MIDI file, fluidsynth plays that
 * into a wave file, and the wave is loaded back. Beside it goes the length as written, counted
 * from the ticks and tempo changes in the MIDI file, because the wave also holds the ringing after
 * the last note. The steps share one scratch folder, and each reads what the one before it wrote.
 */
#include "sounds/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/error.h"
#include "base/program.h"
#include "base/text.h"
#include "sounds/sox.h"

namespace bake {
namespace {

constexpr const char* instruments = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* sound_effects = "/usr/share/sounds/sf2/FluidR3_GS.sf2";

/// Reads just enough of a MIDI file to tell how long it plays.
class MidiClock {
 public:
  explicit MidiClock(std::string bytes) : bytes_(std::move(bytes)) {
    // Skips the header's tag, its length and the format, 4 + 4 + 2 bytes, to land on the number of
    // tracks.
    at_ = 10;
    const long tracks = number(2);
    ticks_per_beat_ = number(2);
    for (long track = 0; track < tracks; ++track) read_track();
  }

  double seconds() const {
    // abc2midi ends each track a few ticks late.
    const long sixteenth = ticks_per_beat_ / 4;
    // Rounds to the nearest sixteenth: at 480 ticks a beat, 1923 becomes (1923 + 60) / 120 * 120 =
    // 1920.
    long until = (last_tick_ + sixteenth / 2) / sixteenth * sixteenth;
    double microseconds = 0;
    // Goes back from the end, so each tempo covers the ticks up to the next change. With 480 ticks
    // a beat, an end at 1920 and a change from 500000 to 250000 at 960, that is 0.5 + 1 = 1.5
    // seconds.
    for (auto change = tempi_.rbegin(); change != tempi_.rend(); ++change) {
      if (change->first >= until) continue;
      microseconds += static_cast<double>((until - change->first) * change->second);
      until = change->first;
    }
    return microseconds / 1e6 / static_cast<double>(ticks_per_beat_);
  }

 private:
  void read_track() {
    constexpr long meta_event = 0xff, system_event = 0xf0, tempo_event = 0x51, program_event = 0xc0,
                   pressure_event = 0xd0;
    at_ += 4;
    const size_t length = static_cast<size_t>(number(4));
    long tick = 0;
    for (const size_t end = at_ + length; at_ < end;) {
      tick += variable_number();
      const long status = number(1);  // abc2midi writes it for every event.
      if (status < system_event) {
        // Program changes and channel pressure carry one data byte, the other channel events two.
        at_ += (status & 0xf0) == program_event || (status & 0xf0) == pressure_event ? 1 : 2;
      } else if (status == meta_event && number(1) == tempo_event) {
        tempi_[tick] = number(variable_number());
      } else {
        // The test above has already taken a meta event's type byte, so a length comes next here
        // for meta and system events alike.
        const long skipped = variable_number();
        at_ += static_cast<size_t>(skipped);
      }
    }
    // Tracks play side by side, so the longest one counts, not their sum.
    last_tick_ = std::max(last_tick_, tick);
  }

  // Big-endian, as MIDI stores numbers: 01 e0 gives 480. Reading past the end throws, through
  // at().
  long number(long bytes) {
    long value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(bytes_.at(at_++));
    return value;
  }

  // Seven bits a byte, the top bit telling that more follow: 83 60 gives 3 * 128 + 96 = 480.
  long variable_number() {
    long value = 0;
    for (long byte = 0x80; byte & 0x80;) {
      byte = number(1);
      value = value << 7 | (byte & 0x7f);
    }
    return value;
  }

  std::string bytes_;
  size_t at_ = 0;
  long ticks_per_beat_ = 0;
  long last_tick_ = 0;
  // The entry at tick 0 is MIDI's default of 120 beats a minute, and a tempo event at tick 0
  // replaces it.
  std::map<long, long> tempi_{{0, 500000}};  ///< Microseconds a beat, from each tick on.
};

}  // namespace

Performance perform(const Score& score, int channels) {
  const char* bank = score.effects_bank ? sound_effects : instruments;
  if (!fs::exists(bank)) throw Error("the sound bank {} is not installed", bank);

  const ScratchFolder scratch;
  write_file(scratch / "score.abc", score.abc);
  const std::string report = run_program({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});
  for (const std::string& line : split(report, "\n"))
    if (line.starts_with("Error")) throw Error("{}", line);

  // The -i keeps fluidsynth from opening its shell, where it would wait for commands.
  run_program({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-g", "0.3",
               "-r", std::to_string(Wave::sample_rate), "-O", "float", "-F", scratch / "score.wav", bank,
               scratch / "score.mid"});
  return {load_wave(scratch / "score.wav", channels), MidiClock(read_file(scratch / "score.mid")).seconds()};
}

}  // namespace bake
