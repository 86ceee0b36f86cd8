#pragma once
#include <utility>
#include <vector>

#include "engine/synth/SoundBuffer.h"

namespace engine {

// A small hall: parallel damped feedback delays feeding a chain of diffusers. The left side
// hears the sum of the delays and the right side their alternating difference, then each
// side has its own diffusers, so the tail spreads in stereo for the price of one bank.
class Reverb {
 public:
  // `size` scales the delays (1 is a medium room), `feedback` sets the tail's length (below
  // 1), `damping` how fast the highs die in it (0 to 1).
  Reverb(float size, float feedback, float damping);

  // Adds the reverberated clip to itself at level `wet`. On a looping buffer the reverb first
  // listens to the loop's end, so the tail arriving at the start is the one the end leaves.
  void apply(SoundBuffer& buffer, float wet);

 private:
  struct Comb {
    explicit Comb(std::vector<float> l) : line(std::move(l)), size(static_cast<int>(line.size())) {}
    std::vector<float> line;
    int size;
    int pos = 0;
    float filtered = 0;
  };
  struct Diffuser {
    explicit Diffuser(std::vector<float> l)
        : line(std::move(l)), size(static_cast<int>(line.size())) {}
    std::vector<float> line;
    int size;
    int pos = 0;
  };
  struct Stereo {
    float left, right;
  };

  Stereo run(float in);

  float feedback_;
  float damping_;
  float scale_;  // evens out the sum of the bank
  std::vector<Comb> combs_;
  std::vector<Diffuser> diffusers_[2];
};

}  // namespace engine
