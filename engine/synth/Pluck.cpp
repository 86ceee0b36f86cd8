/*
 * Synthesises a plucked note by filling one period of delay line with smoothed noise, then reading
 * it round and round. Each pass averages neighbouring samples, so the highs fade faster than the
 * fundamental.
 */
#include "engine/synth/Pluck.h"

#include <algorithm>

#include "engine/synth/SoundBuffer.h"

namespace engine {

std::vector<float> pluck(float hz, float seconds, float brightness, Noise& noise) {
  // At 440 Hz, 44100 / 440 + 0.5 truncates to 100 samples, which sets the pitch.
  const int period = std::max(2, static_cast<int>(SoundBuffer::kRate / hz + 0.5f));
  std::vector<float> line(period);
  float smooth = 0;
  for (float& v : line) {
    smooth += brightness * (noise.next() - smooth);
    v = smooth;
  }
  const int count = SoundBuffer::frames_in(seconds);
  const int fade = std::min(count, SoundBuffer::frames_in(0.05));
  std::vector<float> out(count);
  constexpr float kLoss = 0.996f;
  int pos = 0;
  for (int i = 0; i < count; ++i) {
    const int next = pos + 1 == period ? 0 : pos + 1;
    const float v = line[pos];
    line[pos] = kLoss * 0.5f * (v + line[next]);
    pos = next;
    out[i] = v * std::min(1.0f, static_cast<float>(count - i) / fade);
  }
  return out;
}

}  // namespace engine
