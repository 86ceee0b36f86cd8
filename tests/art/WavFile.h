#pragma once
#include <string>

#include "platform/SoundSamples.h"

namespace arttest {

// Writes the clip as a 16-bit PCM WAV file, for a person to listen to; throws on an I/O error.
void write_wav(const std::string& path, const engine::SoundSamples& clip);

}  // namespace arttest
