#pragma once
#include <span>
#include <vector>

#include "platform/SoundSamples.h"

namespace engine {

// A clip being synthesised: floating-point frames, mono or stereo. A looping buffer wraps
// everything written past its end back to its start, so notes that ring over the join keep
// ringing at the beginning and the loop has no seam.
class SoundBuffer {
 public:
  static constexpr int kRate = 44100;

  SoundBuffer(double seconds, int channels, bool looping);

  int frames() const { return frames_; }
  int channels() const { return channels_; }
  bool looping() const { return looping_; }
  static int frames_in(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }

  // How much of a sound goes to each side when placed at `pan`, from left (-1) to right (+1),
  // with constant power; a mono buffer takes the plain sum.
  struct Pan {
    float left, right;
  };
  Pan pan(float position) const;
  // Adds a mono sound starting at `first` to every channel with the gains of `pan`; what
  // falls outside the clip is dropped, or wrapped round when the buffer loops.
  void mix(int first, std::span<const float> mono, Pan pan);
  // Adds another clip with the same channels, starting at `first`, in the same way.
  void mix(int first, const SoundBuffer& other);
  float& at(int frame, int channel) { return data_[frame * channels_ + channel]; }
  float at(int frame, int channel) const { return data_[frame * channels_ + channel]; }

  // Scales the clip so its loudest sample reaches `peak` (of full scale) and rounds it to
  // 16 bits. Nothing can clip: the peak is measured first. A one-shot clip also fades out
  // over its last 10 ms.
  SoundSamples to_samples(float peak) const;

 private:
  // Calls visit(offset into the source, destination samples, frames) for each straight run
  // of `count` frames written from `first` on.
  template <typename Visit>
  void in_runs(int first, std::size_t count, Visit visit);

  int frames_;
  int channels_;
  bool looping_;
  std::vector<float> data_;
};

}  // namespace engine
