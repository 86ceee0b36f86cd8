#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/sdl_audio/SdlAudio.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

// A second of a quiet tone, mono at a rate other than the device's, so it must be converted.
AudioClip tone() {
  SoundSamples s;
  s.rate = 22050;
  s.channels = 1;
  for (int i = 0; i < s.rate; ++i)
    s.samples.push_back(static_cast<std::int16_t>(1000 * std::sin(i * 0.05)));
  return AudioClip("tone", s);
}

// The driver the environment asks for, put back (with SDL's hint) when the test ends.
class DriverChoice {
 public:
  explicit DriverChoice(const char* driver) {
    if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverChoice() {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (was_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", was_.c_str(), 1);
  }

 private:
  std::string was_;
};

}  // namespace

TEST(SdlAudio, VoicesStartStopAndTakeVolumeOnTheDummyDevice) {
  DriverChoice dummy("dummy");
  LogWatcher log;
  SdlAudio audio;
  ASSERT_TRUE(audio.open());
  EXPECT_FALSE(log.saw("No audio device"));
  const AudioClip clip = tone();
  const VoiceId loop = audio.start(clip, {}, 0.5f, true);
  const VoiceId again = audio.start(clip, {}, 0.5f, false);
  ASSERT_TRUE(loop);
  ASSERT_TRUE(again);
  EXPECT_NE(loop.value, again.value);
  EXPECT_TRUE(audio.playing(loop));
  audio.set_volume(loop, 0.2f);
  audio.play_once(clip, {}, 1);
  audio.stop(loop);
  EXPECT_FALSE(audio.playing(loop));
  EXPECT_TRUE(audio.playing(again));
  audio.set_muted(true);
  EXPECT_TRUE(audio.muted());
  EXPECT_TRUE(log.errors().empty());
}

TEST(SdlAudio, MadeMutedItOpensNoDeviceUntilUnmuted) {
  DriverChoice dummy("dummy");
  LogWatcher log;
  SdlAudio audio(true);
  EXPECT_FALSE(audio.open());
  EXPECT_TRUE(audio.muted());
  EXPECT_FALSE(audio.start(tone(), {}, 1, true)) << "nothing is started without a device";
  audio.set_muted(false);
  ASSERT_TRUE(audio.open());
  EXPECT_TRUE(audio.playing(audio.start(tone(), {}, 1, true)));
  EXPECT_TRUE(log.errors().empty());
}

bool mixer_loaded() {
  void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (mixer) dlclose(mixer);
  return mixer != nullptr;
}

// In a process of its own: another test may have loaded the mixer already.
TEST(SdlAudio, MadeMutedItLoadsNoMixerUntilUnmuted) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        DriverChoice dummy("dummy");
        SdlAudio audio(true);
        audio.start(tone(), {}, 1, true);
        const bool early = mixer_loaded();
        audio.set_muted(false);
        std::exit(!early && mixer_loaded() && audio.open() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(SdlAudio, AClipThatCanBeMadeAgainIsHeldOnlyByTheMixer) {
  DriverChoice dummy("dummy");
  SdlAudio audio;
  int made = 0;
  const AudioClip lazy("music", [&made] {
    ++made;
    return tone().samples();
  });
  const VoiceId voice = audio.start(lazy, {}, 1, true);
  EXPECT_TRUE(audio.playing(voice));
  audio.play_once(lazy, {}, 1);
  EXPECT_EQ(made, 1) << "converted once";
  EXPECT_EQ(lazy.samples().rate, 22050);
  EXPECT_EQ(made, 2) << "let go once the mixer had its own copy";
}

TEST(SdlAudio, AClipTheMixerCannotTakeIsLoggedOnceAndStaysSilent) {
  DriverChoice dummy("dummy");
  LogWatcher log;
  SdlAudio audio;
  SoundSamples bad;
  bad.channels = 0;
  bad.samples = {1, 2, 3};
  const AudioClip clip("broken", bad);
  EXPECT_FALSE(audio.start(clip, {}, 1, false));
  audio.play_once(clip, {}, 1);
  EXPECT_EQ(log.count("\"broken\" cannot be played"), 1);
  EXPECT_FALSE(audio.start(AudioClip(), {}, 1, false));
}

TEST(SdlAudio, WithoutAUsableDeviceItFallsBackToSilenceAndSaysSoOnce) {
  DriverChoice missing("no-such-driver");
  LogWatcher log;
  SdlAudio audio;
  EXPECT_TRUE(audio.open());
  const AudioClip clip = tone();
  for (int i = 0; i < 3; ++i) audio.play_once(clip, {}, 1);
  EXPECT_TRUE(audio.playing(audio.start(clip, {}, 1, true)));
  EXPECT_EQ(log.count("No audio device"), 1);
}
