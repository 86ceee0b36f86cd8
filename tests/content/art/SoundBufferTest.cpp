/*
 * Exercises the sample buffer behind the synthesised sounds: placing clips in it, wrapping at the
 * end of a loop, panning, conversion to 16 bits, and reverb on top. Most buffers are a few frames
 * long, so each expected value can be counted out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/synth/Reverb.h"
#include "engine/synth/SoundBuffer.h"

namespace {

using engine::SoundBuffer;

double seconds(int frames) { return static_cast<double>(frames) / SoundBuffer::kRate; }

TEST(SoundBuffer, LoopingBufferWrapsWhatRunsPastItsEnd) {
  SoundBuffer loop(seconds(20), 1, true);
  SoundBuffer once(seconds(20), 1, false);
  const std::vector<float> ramp = {1, 2, 3, 4, 5, 6, 7, 8};
  // Starting at frame 16 of 20, the values 1 to 4 fill frames 16 to 19. The loop puts 5 to 8 in
  // frames 0 to 3, and the one-shot drops them.
  for (SoundBuffer* b : {&loop, &once}) b->mix(16, ramp, b->pan(0));
  EXPECT_FLOAT_EQ(loop.at(19, 0), 4);
  EXPECT_FLOAT_EQ(loop.at(0, 0), 5);
  EXPECT_FLOAT_EQ(loop.at(3, 0), 8);
  EXPECT_FLOAT_EQ(once.at(19, 0), 4);
  EXPECT_FLOAT_EQ(once.at(0, 0), 0);
  // A start before the clip keeps only the part inside it.
  once.mix(-6, ramp, once.pan(0));
  EXPECT_FLOAT_EQ(once.at(0, 0), 7);
  EXPECT_FLOAT_EQ(once.at(2, 0), 0);
}

TEST(SoundBuffer, PanKeepsPowerAndSendsASideToItsChannel) {
  SoundBuffer stereo(seconds(4), 2, false);
  const SoundBuffer::Pan left = stereo.pan(-1);
  const SoundBuffer::Pan middle = stereo.pan(0);
  EXPECT_NEAR(left.right, 0, 1e-6f);
  EXPECT_NEAR(middle.left, middle.right, 1e-6f);
  EXPECT_NEAR(left.left * left.left, middle.left * middle.left + middle.right * middle.right,
              1e-5f);
}

TEST(SoundBuffer, SamplesAreScaledToThePeakAndNeverOverflow) {
  SoundBuffer b(seconds(1000), 1, true);
  const std::vector<float> loud = {3.0f, -6.0f, 1.5f};
  b.mix(0, loud, b.pan(0));
  const engine::SoundSamples s = b.to_samples(0.5f);
  // The largest magnitude, 6, is scaled to 0.5: -0.5 * 32767 rounds to -16384, and 3 becomes half
  // of that.
  EXPECT_EQ(s.samples[1], -16384);
  EXPECT_EQ(s.samples[0], 8192);
  // Silence has no peak to scale by and must stay zero: 10 frames of 2 channels make 20 samples.
  const engine::SoundSamples quiet = SoundBuffer(seconds(10), 2, false).to_samples(0.5f);
  EXPECT_EQ(quiet.samples, std::vector<std::int16_t>(20, 0));
}

TEST(Reverb, ALoopHearsTheTailOfItsOwnEnd) {
  // A click just before the end of a loop rings on at its start; in a one-shot it does not.
  for (bool looping : {true, false}) {
    SoundBuffer b(0.5, 2, looping);
    const std::vector<float> click = {1.0f};
    b.mix(b.frames() - 100, click, b.pan(0));
    engine::Reverb(1.0f, 0.8f, 0.3f).apply(b, 0.5f);
    float start = 0;
    for (int f = 0; f < 4000; ++f) start = std::max(start, std::abs(b.at(f, 0)));
    if (looping) {
      EXPECT_GT(start, 1e-3f);
    } else {
      EXPECT_EQ(start, 0.0f);
    }
  }
}

}  // namespace
