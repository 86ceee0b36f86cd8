/*
 * Holds a clip as interleaved float frames, adds sounds into it and converts the sum to 16-bit
 * samples. Both mixes go through one run splitter, which settles clipping or wrapping at the
 * clip's ends, so their callbacks only add samples. Levels may pass 1 while mixing, because
 * scaling waits for the final conversion.
 */
#include "engine/synth/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

SoundBuffer::SoundBuffer(double seconds, int channels, bool looping)
    : frames_(frames_in(seconds)),
      channels_(channels),
      looping_(looping),
      data_(static_cast<std::size_t>(frames_) * channels, 0.0f) {}

SoundBuffer::Pan SoundBuffer::pan(float position) const {
  if (channels_ == 1) return {1, 0};
  // The centre gives pi/4, where both gains come to 1; hard left gives 1.414 and 0, so the squares
  // add up to 2 throughout.
  const float angle = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  return {std::cos(angle) * std::numbers::sqrt2_v<float>,
          std::sin(angle) * std::numbers::sqrt2_v<float>};
}

template <typename Visit>
void SoundBuffer::in_runs(int first, std::size_t count, Visit visit) {
  // Counts source frames, written or skipped, so it doubles as the read offset given to the
  // visitor.
  std::size_t done = 0;
  while (done < count) {
    int frame = first + static_cast<int>(done);
    if (looping_) {
      frame %= frames_;
      // The remainder keeps a negative sign: frame -3 of a 10-frame loop becomes 7.
      if (frame < 0) frame += frames_;
    } else if (frame >= frames_) {
      return;
    } else if (frame < 0) {
      // Skips the source that falls before the clip: from frame -5, five frames are passed over
      // and writing begins at frame 0.
      done += static_cast<std::size_t>(-frame);
      continue;
    }
    // Straight runs up to the end of the buffer; a looping sound then carries on at frame 0.
    const std::size_t run = std::min(count - done, static_cast<std::size_t>(frames_ - frame));
    visit(done, &data_[static_cast<std::size_t>(frame) * channels_], run);
    done += run;
  }
}

void SoundBuffer::mix(int first, std::span<const float> mono, Pan pan) {
  in_runs(first, mono.size(), [&](std::size_t from, float* out, std::size_t run) {
    const float* in = mono.data() + from;
    if (channels_ == 1) {
      for (std::size_t i = 0; i < run; ++i) out[i] += in[i] * pan.left;
    } else {
      for (std::size_t i = 0; i < run; ++i) {
        out[2 * i] += in[i] * pan.left;
        out[2 * i + 1] += in[i] * pan.right;
      }
    }
  });
}

void SoundBuffer::mix(int first, const SoundBuffer& other) {
  in_runs(first, static_cast<std::size_t>(other.frames_),
          [&](std::size_t from, float* out, std::size_t run) {
            // Offsets count frames, so both clips must have the same channel count for this to
            // find the right sample.
            const float* in = other.data_.data() + from * channels_;
            for (std::size_t i = 0; i < run * channels_; ++i) out[i] += in[i];
          });
}

SoundSamples SoundBuffer::to_samples(float peak) const {
  float loudest = 0.0f;
  for (float v : data_) loudest = std::max(loudest, std::abs(v));
  // A silent clip gets gain 0 instead of a division by zero.
  const float gain = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  SoundSamples out;
  out.rate = kRate;
  out.channels = channels_;
  // A one-shot clip is faded over its last milliseconds, so a cut tail cannot click.
  const int fade = looping_ ? 0 : std::min(frames_, frames_in(0.01));
  out.samples.resize(data_.size());
  for (int frame = 0; frame < frames_; ++frame) {
    const int left = frames_ - frame;
    const float g = left < fade ? gain * static_cast<float>(left) / fade : gain;
    for (int c = 0; c < channels_; ++c) {
      const std::size_t i = static_cast<std::size_t>(frame) * channels_ + c;
      const float v = data_[i] * g;
      // The cast truncates towards zero, so the half takes the sample's sign: -2.7 becomes -3.2,
      // then -3.
      const int rounded = static_cast<int>(v + (v >= 0 ? 0.5f : -0.5f));
      out.samples[i] = static_cast<std::int16_t>(std::clamp(rounded, -32767, 32767));
    }
  }
  return out;
}

}  // namespace engine
