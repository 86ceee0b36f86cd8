#include "engine/synth/Reverb.h"

#include <algorithm>

namespace engine {

namespace {

// Delays in samples at size 1, chosen with no common factors so the echoes do not pile up.
constexpr int kCombDelays[] = {1103, 1213, 1297, 1381, 1451, 1523};
constexpr int kDiffuserDelays[] = {229, 353, 467};
constexpr int kRightSpread = 29;
constexpr float kDiffuserGain = 0.5f;
// Long enough for the tail of the loop's end to have died away to nothing.
constexpr double kWarmSeconds = 3.0;

std::vector<float> line(int samples, float size) {
  return std::vector<float>(std::max(1, static_cast<int>(samples * size)));
}

}  // namespace

Reverb::Reverb(float size, float feedback, float damping) : feedback_(feedback), damping_(damping) {
  for (int d : kCombDelays) combs_.push_back(Comb{line(d, size)});
  scale_ = 1.0f / static_cast<float>(combs_.size());
  for (int side = 0; side < 2; ++side) {
    for (int d : kDiffuserDelays)
      diffusers_[side].push_back(Diffuser{line(d + side * kRightSpread, size)});
  }
}

Reverb::Stereo Reverb::run(float in) {
  float sum = 0;
  float difference = 0;
  for (std::size_t k = 0; k < combs_.size(); ++k) {
    Comb& c = combs_[k];
    float* slot = c.line.data() + c.pos;
    const float delayed = *slot;
    c.filtered = delayed + (c.filtered - delayed) * damping_;
    *slot = in + c.filtered * feedback_;
    c.pos = c.pos + 1 == c.size ? 0 : c.pos + 1;
    sum += delayed;
    difference += (k & 1) ? -delayed : delayed;
  }
  float sides[2] = {sum, difference};
  for (int side = 0; side < 2; ++side) {
    float out = sides[side];
    for (Diffuser& d : diffusers_[side]) {
      float* slot = d.line.data() + d.pos;
      const float delayed = *slot;
      *slot = out + delayed * kDiffuserGain;
      d.pos = d.pos + 1 == d.size ? 0 : d.pos + 1;
      out = delayed - out * kDiffuserGain;
    }
    sides[side] = out * scale_;
  }
  return {sides[0], sides[1]};
}

void Reverb::apply(SoundBuffer& buffer, float wet) {
  const int frames = buffer.frames();
  const int channels = buffer.channels();
  // The reverb hears the clip in mono; a stereo clip gets a stereo tail.
  std::vector<float> input(frames);
  for (int frame = 0; frame < frames; ++frame) {
    input[frame] =
        channels == 1 ? buffer.at(frame, 0) : 0.5f * (buffer.at(frame, 0) + buffer.at(frame, 1));
  }
  if (buffer.looping()) {
    const int warm = SoundBuffer::frames_in(kWarmSeconds);
    int frame = ((frames - warm) % frames + frames) % frames;
    for (int i = 0; i < warm; ++i) {
      run(input[frame]);
      if (++frame == frames) frame = 0;
    }
  }
  // The tail of a one-shot clip is cut at its end; clips leave room for it.
  for (int frame = 0; frame < frames; ++frame) {
    const Stereo out = run(input[frame]);
    if (channels == 1) {
      buffer.at(frame, 0) += (out.left + out.right) * 0.5f * wet;
    } else {
      buffer.at(frame, 0) += out.left * wet;
      buffer.at(frame, 1) += out.right * wet;
    }
  }
}

}  // namespace engine
