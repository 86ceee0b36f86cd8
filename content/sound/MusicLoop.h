#pragma once
#include "platform/SoundSamples.h"

namespace content {

// A calm background loop of 24 seconds (eight bars at 80 beats a minute): soft pads and a bass
// under a sparse, echoing plucked melody, in stereo, quiet, and seamless when repeated.
engine::SoundSamples music_loop();

}  // namespace content
