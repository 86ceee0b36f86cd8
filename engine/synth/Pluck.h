#pragma once
#include <vector>

#include "engine/synth/Noise.h"

namespace engine {

// A plucked string (a burst of noise circulating in a damped delay line), `seconds` long and
// faded out at its end. `brightness` in (0, 1] softens the burst: low values sound like a
// muted, felt-covered pluck.
std::vector<float> pluck(float hz, float seconds, float brightness, Noise& noise);

}  // namespace engine
