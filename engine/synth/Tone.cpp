/*
 * Renders one decaying sine partial into a scratch buffer, then mixes it into the clip at its
 * start time and pan. Envelope and pitch glide both advance by a constant factor per sample, which
 * spares an exponential in the loop.
 */
#include "engine/synth/Tone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/synth/Wavetable.h"

namespace engine {

void Tone::render(SoundBuffer& buffer) const {
  constexpr float kRate = SoundBuffer::kRate;
  static const Wavetable sine({1.0f});
  const float target = end_hz > 0 ? end_hz : hz;
  const int count = static_cast<int>(length * kRate);
  const int rise = std::max(1, static_cast<int>(attack * kRate));
  // The last fifth of its length fades it out, so a tone cut short still ends softly.
  const int fade = std::max(1, static_cast<int>(std::max(0.006f, 0.2f * length) * kRate));
  // After `glide` seconds the remaining pitch offset is down to 1/e; without a glide the factor 0
  // drops it after the first sample.
  const float glide_step = glide > 0 ? std::exp(-1.0f / (glide * kRate)) : 0.0f;
  const float decay_step = std::exp(-1.0f / (std::max(decay, 1e-4f) * kRate));
  std::vector<float> wave(count);
  float offset = (hz - target) / kRate;  // the glide still to go, in cycles per sample
  const float step = target / kRate;
  float fall = amplitude;
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    float env;
    if (i < rise) {
      const float x = static_cast<float>(i) / rise;
      env = amplitude * x * x * (3 - 2 * x);
    } else {
      env = fall;
      // The decay starts only once the rise is over, so the level carries on from full amplitude
      // without a jump.
      fall *= decay_step;
    }
    if (count - i < fade) env *= static_cast<float>(count - i) / fade;
    wave[i] = env * sine.at(phase);
    phase += step + offset;
    if (phase >= 1) phase -= 1;
    offset *= glide_step;
  }
  buffer.mix(static_cast<int>(start * kRate), wave, buffer.pan(pan));
}

float note_hz(float midi_note) { return 440.0f * std::pow(2.0f, (midi_note - 69.0f) / 12.0f); }

}  // namespace engine
