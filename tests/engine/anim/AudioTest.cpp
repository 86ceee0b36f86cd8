/*
 * Checks the sound rules without a device: HeadlessAudio writes each request down as a record and
 * lets voices run out in world time. Tests act on an AudioSource or on the world's backend, step
 * frames where length matters, then read the records in order. The last two tests look at how a
 * world gets a backend by default and at how clips share and release their samples.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "platform/AudioBackend.h"
#include "platform/AudioSource.h"
#include "platform/Entity.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

// A clip of `seconds` of silence at 100 samples a second, enough for timing.
AudioClip clip(const char* name, double seconds) {
  SoundSamples s;
  s.rate = 100;
  s.samples.assign(static_cast<std::size_t>(seconds * 100), 0);
  return AudioClip(name, s);
}

class Audio : public ::testing::Test {
 protected:
  World world;
  // The world owns the backend, and AudioBackend::of(world) finds this one; the reference is kept
  // to read its records.
  HeadlessAudio& audio = world.add_system(std::make_unique<HeadlessAudio>());
  Entity& bottle = world.create("bottle");
  AudioSource& source = bottle.add<AudioSource>(clip("pour", 0.5));

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1 / 60.f);
  }
};

}  // namespace

TEST_F(Audio, AOneShotAtAWorldPointIsRecordedWithItsVolume) {
  AudioBackend::of(world).play_once(clip("win", 1), {1, 2, -10}, 0.35f);
  AudioBackend::of(world).play_once(AudioClip(), {0, 0, 0}, 1);  // an absent clip is silent
  // The absent clip leaves no record at all, not even a silent one.
  ASSERT_EQ(audio.record().size(), 1u);
  const AudioRecord& r = audio.record()[0];
  EXPECT_EQ(r.action, AudioAction::PlayOnce);
  EXPECT_EQ(r.clip, "win");
  EXPECT_FLOAT_EQ(r.volume, 0.35f);
  EXPECT_EQ(r.position, Vec3(1, 2, -10));
  // A one-shot gets no voice, so nothing can address it later to stop it or change its volume.
  EXPECT_FALSE(r.voice);
}

TEST_F(Audio, ASourcePlaysAtItsEntityChangesVolumeLiveAndStops) {
  bottle.transform().set_position({3, 4, 0});
  source.set_volume(0.5f);
  source.play();
  EXPECT_TRUE(source.playing());
  source.set_volume(0.8f);
  source.stop();
  EXPECT_FALSE(source.playing());
  source.stop();  // a second stop has nothing to stop

  const auto& rec = audio.record();
  // The volume set before play() appears only inside the Start record, and the second stop adds
  // nothing, which leaves start, volume and stop.
  ASSERT_EQ(rec.size(), 3u);
  EXPECT_EQ(rec[0].action, AudioAction::Start);
  EXPECT_EQ(rec[0].clip, "pour");
  EXPECT_FLOAT_EQ(rec[0].volume, 0.5f);
  EXPECT_EQ(rec[0].position, Vec3(3, 4, 0));
  EXPECT_FALSE(rec[0].loop);
  EXPECT_EQ(rec[1].action, AudioAction::Volume);
  EXPECT_FLOAT_EQ(rec[1].volume, 0.8f);
  EXPECT_EQ(rec[2].action, AudioAction::Stop);
  // The stop must name the voice that the start handed out.
  EXPECT_EQ(rec[2].voice.value, rec[0].voice.value);
}

TEST_F(Audio, AOneShotVoiceEndsWithItsClipAndALoopingOneGoesOn) {
  source.play();
  // The 0.5 s clip lasts 30 frames, so it still sounds after 29 and is over one frame later.
  frames(29);
  EXPECT_TRUE(source.playing());
  frames(1);
  EXPECT_FALSE(source.playing());

  source.set_loop(true);
  source.play();
  EXPECT_TRUE(audio.record().back().loop);
  // Two seconds are four times the clip's length.
  frames(120);
  EXPECT_TRUE(source.playing());
}

TEST_F(Audio, PlayingAgainRestartsAndANewClipStopsTheOldSound) {
  source.play();
  source.play();
  // Changing the clip stops the voice but does not start the new clip: the list below ends in
  // Stop.
  source.set_clip(clip("lift", 0.2));
  EXPECT_FALSE(source.playing());
  std::vector<AudioAction> actions;
  for (const auto& r : audio.record()) actions.push_back(r.action);
  EXPECT_EQ(actions, (std::vector{AudioAction::Start, AudioAction::Stop, AudioAction::Start,
                                  AudioAction::Stop}));
}

TEST_F(Audio, DeactivatingStopsASourceAndPlayOnEnableStartsItAgain) {
  source.set_loop(true);
  source.set_play_on_enable(true);
  source.play();
  bottle.set_active(false);
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(audio.record().back().action, AudioAction::Stop);
  // Activation alone starts the sound again because play-on-enable is set; there is no second call
  // to play().
  bottle.set_active(true);
  EXPECT_TRUE(source.playing());
  // The source is sounding at this point, so destroying its entity has to stop the voice too.
  world.destroy_now(bottle);
  EXPECT_EQ(audio.record().back().action, AudioAction::Stop);
}

TEST_F(Audio, AnInactiveSourceStaysSilentAndSaysWhy) {
  LogWatcher log;
  source.set_enabled(false);
  source.play();
  EXPECT_FALSE(source.playing());
  EXPECT_TRUE(audio.record().empty());
  EXPECT_TRUE(log.saw("is not active and enabled"));
}

TEST(AudioBackends, AWorldWithoutOneGetsTheRecorder) {
  World world;
  AudioBackend& backend = AudioBackend::of(world);
  EXPECT_NE(dynamic_cast<HeadlessAudio*>(&backend), nullptr);
  // The recorder made on the first request stays with the world, and a later request gets the same
  // one.
  EXPECT_EQ(&AudioBackend::of(world), &backend);
}

TEST(AudioClips, SamplesMadeOnDemandAreMadeOnceForEveryCopyAndAgainAfterLettingGo) {
  int made = 0;
  // The maker holds a reference to the counter, so the counter must outlive the clips that may
  // call it.
  const AudioClip lazy("music", [&made] {
    ++made;
    SoundSamples s;
    s.samples.assign(441, 7);
    return s;
  });
  const AudioClip copy = lazy;
  EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
  EXPECT_EQ(copy.samples().samples.size(), 441u);
  // The copy has already caused the samples to be made, and the original reads the same ones.
  EXPECT_EQ(lazy.samples().samples[0], 7);
  EXPECT_EQ(made, 1);
  lazy.let_go();
  EXPECT_EQ(made, 1);
  // The length is worked out from the samples, so asking for it makes them again: 441 samples at
  // the default format last 0.01 s.
  EXPECT_DOUBLE_EQ(copy.seconds(), 0.01);
  EXPECT_EQ(made, 2);

  const AudioClip kept = clip("click", 0.5);
  // This clip has no maker to call, so letting go must leave its 50 samples in place.
  kept.let_go();
  EXPECT_EQ(kept.samples().samples.size(), 50u) << "samples given whole cannot be made again";
}
