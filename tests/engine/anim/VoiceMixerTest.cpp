/*
 * Checks the mixer by starting short hand-written sounds, asking for a few frames and comparing
 * every output sample. Sounds go in through pcm and come out through mix, which sizes its buffer
 * as frames times channels, so stereo results are interleaved. Each mix call moves the voices
 * forward, so the order of calls within a test is part of what it expects. The last test swaps in
 * a block that records which sample ranges the mixer reports as played.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.h"

using namespace engine;

namespace {

using Pcm = std::vector<std::int16_t>;

VoiceMixer::Samples pcm(Pcm samples) { return engine::SampleBlock::held(std::move(samples)); }

Pcm mix(VoiceMixer& mixer, std::size_t frames, int channels = 1) {
  // Filled with a marker so a sample the mixer forgets to write shows.
  Pcm out(frames * static_cast<std::size_t>(channels), 12345);
  mixer.mix(out.data(), frames);
  return out;
}

struct Sound {
  Pcm samples;
  float volume = 1;
  bool loop = false;
};

// One row of the table. The length of out is frames times channels, so three stereo frames need
// six values.
struct MixCase {
  const char* name;
  int channels;
  std::vector<Sound> sounds;
  std::size_t frames;
  Pcm out;
};

// Some rows worked out: 200 + -20 gives 180; 30000 + 30000 is 60000 and is clamped to 32767; 3 at
// volume 0.5 is 1.5 and is expected as 2, so the result is rounded, not cut. In the stereo row the
// second sound is a single frame, so it adds 10 to the left and 20 to the right of the first frame
// only.
const MixCase kMixCases[] = {
    {"two voices are summed, silence after both end",
     1,
     {{{100, 200, 300}}, {{10, -20}}},
     4,
     {110, 180, 300, 0}},
    {"the sum is clamped at both ends",
     1,
     {{{30000, -30000, 20000}}, {{30000, -30000, 20000}}},
     3,
     {32767, -32768, 32767}},
    {"a volume scales its voice", 1, {{{1000, -1000, 3}, 0.5f}}, 3, {500, -500, 2}},
    {"a volume above 1 is 1, below 0 is silence", 1, {{{1000}, 3.0f}, {{7}, -1.0f}}, 1, {1000}},
    {"a loop wraps to its start", 1, {{{1, 2, 3}, 1, true}}, 7, {1, 2, 3, 1, 2, 3, 1}},
    {"a loop shorter than a call wraps many times", 1, {{{5}, 1, true}, {{1, 2}}}, 4, {6, 7, 5, 5}},
    {"stereo frames keep their channels",
     2,
     {{{1, -2, 3, -4}}, {{10, 20}}},
     3,
     {11, 18, 3, -4, 0, 0}},
};

}  // namespace

TEST(VoiceMixer, MixesTheTableInOneCallOrSplitAnywhere) {
  for (const MixCase& c : kMixCases) {
    // Mixing in two calls must give what one call gives: positions carry over exactly.
    for (std::size_t split = 0; split <= c.frames; ++split) {
      SCOPED_TRACE(testing::Message() << c.name << ", split after " << split);
      // A new mixer for each split, since the voices of the previous round have already moved on.
      VoiceMixer mixer(c.channels);
      for (const Sound& s : c.sounds) ASSERT_TRUE(mixer.start(pcm(s.samples), s.volume, s.loop));
      Pcm out = mix(mixer, split, c.channels);
      const Pcm rest = mix(mixer, c.frames - split, c.channels);
      out.insert(out.end(), rest.begin(), rest.end());
      EXPECT_EQ(out, c.out);
    }
  }
}

TEST(VoiceMixer, AVoiceEndsAtItsLastFrameAndFreesItsSlotForTheNext) {
  VoiceMixer mixer(1);
  std::vector<VoiceId> voices;
  // Every slot is filled with a sound of value 1, so the mixed sample equals the number of voices
  // sounding.
  for (int i = 0; i < VoiceMixer::kVoices; ++i)
    voices.push_back(mixer.start(pcm({1, 1}), 1, false));
  for (VoiceId v : voices) ASSERT_TRUE(v);

  EXPECT_FALSE(mixer.start(pcm({1000}), 1, true)) << "with every voice busy it is dropped";
  EXPECT_EQ(mix(mixer, 1), Pcm{VoiceMixer::kVoices}) << "and nothing sounding is disturbed";
  for (VoiceId v : voices) EXPECT_TRUE(mixer.playing(v));

  // This takes the second and last frame of each voice. They must count as ended straight after
  // it, without another call to notice that nothing is left.
  EXPECT_EQ(mix(mixer, 1), Pcm{VoiceMixer::kVoices});
  for (VoiceId v : voices) EXPECT_FALSE(mixer.playing(v)) << "ended at the last frame";
  const VoiceId next = mixer.start(pcm({7}), 1, false);
  EXPECT_TRUE(mixer.playing(next));
  EXPECT_EQ(mix(mixer, 2), (Pcm{7, 0}));
}

TEST(VoiceMixer, AStaleIdNeverReachesTheSoundThatTookItsSlot) {
  VoiceMixer mixer(1);
  // Two ways for a slot to come free: this looping voice only ends by being stopped, the next one
  // runs out by itself.
  const VoiceId stopped = mixer.start(pcm({1, 1}), 1, true);
  mixer.stop(stopped);
  const VoiceId ended = mixer.start(pcm({1}), 1, false);
  mix(mixer, 1);
  const VoiceId later = mixer.start(pcm({100, 100, 100}), 1, true);
  ASSERT_TRUE(later);
  // The default id is tried too, so an id that was never handed out has to be as harmless as an
  // outdated one.
  for (VoiceId stale : {stopped, ended, VoiceId{}}) {
    SCOPED_TRACE(stale.value);
    EXPECT_NE(stale.value, later.value);
    EXPECT_FALSE(mixer.playing(stale));
    // Neither call may touch the live voice: had the volume of 0 reached it, the mix below would
    // give 0 instead of 100.
    mixer.stop(stale);
    mixer.set_volume(stale, 0);
  }
  EXPECT_TRUE(mixer.playing(later));
  EXPECT_EQ(mix(mixer, 1), Pcm{100});
  mixer.set_volume(later, 0.25f);
  EXPECT_EQ(mix(mixer, 1), Pcm{25}) << "a live id still changes its own voice";
}

TEST(VoiceMixer, MutedItIsSilentButVoicesGoOnAsIfHeard) {
  VoiceMixer mixer(1);
  const VoiceId once = mixer.start(pcm({100, 200, 300}), 1, false);
  const VoiceId loop = mixer.start(pcm({1, 2}), 1, true);
  mixer.set_muted(true);
  EXPECT_EQ(mix(mixer, 2), (Pcm{0, 0}));
  mixer.set_muted(false);
  // The muted call used up 100 and 200 of the first sound and one full round of the loop. What
  // follows is 300 + 1 = 301, then 2 from the loop alone.
  EXPECT_EQ(mix(mixer, 2), (Pcm{301, 2})) << "both went on while muted";
  EXPECT_FALSE(mixer.playing(once));
  mixer.set_muted(true);
  mix(mixer, 5);
  EXPECT_TRUE(mixer.playing(loop));
  EXPECT_TRUE(mixer.muted());
}

TEST(VoiceMixer, AVoiceHoldsItsSamplesAfterTheirOwnerLetsGo) {
  VoiceMixer mixer(2);
  VoiceMixer::Samples samples = pcm({1, 2, 3, 4});
  // A plain reference that owns nothing. After the reset below it stays valid only because the
  // playing voice still holds the block.
  const engine::SampleBlock& held = *samples;
  const VoiceId voice = mixer.start(samples, 1, true);
  samples.reset();
  EXPECT_TRUE(mixer.uses(held));
  // Three stereo frames from a block of two: the third frame wraps to the start and gives 1, 2
  // again.
  EXPECT_EQ(mix(mixer, 3, 2), (Pcm{1, 2, 3, 4, 1, 2}));
  mixer.stop(voice);
  EXPECT_EQ(mix(mixer, 1, 2), (Pcm{0, 0}));
}

TEST(VoiceMixer, SamplesWithoutAWholeFrameStartNothing) {
  VoiceMixer stereo(2);
  EXPECT_FALSE(stereo.start(nullptr, 1, false));
  EXPECT_FALSE(stereo.start(pcm({}), 1, true));
  // One sample is only half a stereo frame. A loop over it would have no whole frame to repeat, so
  // it is turned away like an empty block.
  EXPECT_FALSE(stereo.start(pcm({5}), 1, true));
  EXPECT_EQ(mix(stereo, 1, 2), (Pcm{0, 0}));
}

namespace {

// Samples that note which of them were said to be played, as a file-backed block is told.
class PlayedLog : public engine::SampleBlock {
 public:
  explicit PlayedLog(Pcm samples) : samples_(std::move(samples)) {
    // The data is taken from the member, because the parameter has already been moved from by the
    // time the body runs.
    show(samples_.data(), samples_.size());
  }
  void played(std::size_t from, std::size_t to) const override {
    // Empty ranges are dropped, so the expected lists hold only reports that cover samples.
    if (to > from) ranges.push_back({from, to});
  }
  // Mutable because played is const and the test holds the block through a pointer to const.
  mutable std::vector<std::pair<std::size_t, std::size_t>> ranges;

 private:
  Pcm samples_;
};

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

TEST(VoiceMixer, EverySampleMixedIsReportedPlayedOnceInOrder) {
  struct Case {
    const char* what;
    bool loop;
    std::vector<std::size_t> calls;  // frames asked for in each mix
    Ranges played;                   // in samples, two channels
  };
  // Ranges count samples, two for each frame. For the loop coming round, the block has 5 frames
  // and 6 are asked for: the first call covers 0 to 6, the second 6 to 10 and then, back at the
  // start, 0 to 2.
  const Case cases[] = {
      {"a clip played through", false, {2, 2}, {{0, 4}, {4, 8}}},
      {"a clip that ends inside a call", false, {3, 3}, {{0, 6}, {6, 10}}},
      {"a loop coming round", true, {3, 3}, {{0, 6}, {6, 10}, {0, 2}}},
      {"a loop coming round exactly", true, {5, 1}, {{0, 10}, {0, 2}}},
      {"a loop longer than a call", true, {7}, {{0, 10}}},
  };
  for (const Case& c : cases) {
    VoiceMixer mixer(2);
    auto block = std::make_shared<const PlayedLog>(Pcm{1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    ASSERT_TRUE(mixer.start(block, 1, c.loop)) << c.what;
    for (std::size_t frames : c.calls) mix(mixer, frames, 2);
    EXPECT_EQ(block->ranges, c.played) << c.what;
  }
}

}  // namespace
