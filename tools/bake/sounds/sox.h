#pragma once

#include <string>

#include "base/files.h"
#include "sounds/wave.h"

// Everything that is asked of the sox program.
namespace bake {

Wave synthesise(const std::string& recipe);
Wave apply_effects(Wave wave, const std::string& effects);
Wave load_wave(const fs::path& file, int channels);
/// Ogg Vorbis, at a quality from 0 to 10.
std::string encode_vorbis(const Wave& wave, int quality);

}  // namespace bake
