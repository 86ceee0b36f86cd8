/*
 * Exercises SdlAudio on SDL's real audio path, mostly with the dummy driver, which needs no sound
 * card. Each test picks the driver through the environment before it makes the SdlAudio, because
 * the device is opened later from that choice. Voices are mixed on the device's own thread, so a
 * test that waits for a sound to end waits in real time and not in world steps. Other tests cover
 * opening while muted, how long samples are held, and the silent fallback when a clip or device is
 * unusable.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/sdl_audio/SdlAudio.h"
#include "platform/World.h"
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
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverChoice() {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // An empty string stands for a variable that was not set.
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
  // Declared before the audio, so it is destroyed after it: the audio shuts down while its driver
  // choice still holds.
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
  // One clip started twice gives two separate voices, and stopping one below leaves the other
  // sounding.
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
  // While muted, open() reports false, yet this counts as no error: the log is still empty at the
  // end.
  EXPECT_FALSE(audio.open());
  EXPECT_TRUE(audio.muted());
  EXPECT_FALSE(audio.start(tone(), {}, 1, true)) << "nothing is started without a device";
  audio.set_muted(false);
  ASSERT_TRUE(audio.open());
  EXPECT_TRUE(audio.playing(audio.start(tone(), {}, 1, true)));
  EXPECT_TRUE(log.errors().empty());
}

// The threads this process runs now, as the kernel counts them.
int threads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // "Threads:" is 8 characters long, and stoi skips the blanks between it and the number.
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// In a process of its own: another test may have started SDL's audio already.
TEST(SdlAudio, MadeMutedItStartsNoAudioThreadUntilUnmuted) {
  // The threadsafe style runs the test program afresh for the child, so it inherits neither SDL's
  // state nor threads from tests that ran before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child answers through its exit code: 0 only if starting a sound while muted left SDL's
  // audio uninitialised and the thread count unchanged, and unmuting then opened the device and
  // added a thread. std::exit leaves the block without running its destructors, which is harmless
  // as the process ends there.
  EXPECT_EXIT(
      {
        DriverChoice dummy("dummy");
        const int before = threads();
        SdlAudio audio(true);
        audio.start(tone(), {}, 1, true);
        const bool quiet = SDL_WasInit(SDL_INIT_AUDIO) == 0 && threads() == before;
        audio.set_muted(false);
        std::exit(quiet && audio.open() && threads() > before ? 0 : 1);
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
  // This second use takes the mixer's converted copy, so the maker is not called again.
  audio.play_once(lazy, {}, 1);
  EXPECT_EQ(made, 1) << "converted once";
  // The clip no longer holds its samples after the conversion, so reading them here calls the
  // maker a second time.
  EXPECT_EQ(lazy.samples().rate, 22050);
  EXPECT_EQ(made, 2) << "let go once the mixer had its own copy";
}

TEST(SdlAudio, AVoiceEndsOnTheDeviceAndAClipDroppedWhileSoundingPlaysOn) {
  DriverChoice dummy("dummy");
  World world;
  SdlAudio audio;
  SoundSamples blip = tone().samples();
  // 22050 / 20 gives 1102 samples, about 50 ms.
  blip.samples.resize(blip.samples.size() / 20);  // a twentieth of a second
  const VoiceId once = audio.start(AudioClip("blip", blip), {}, 1, false);
  VoiceId loop;
  {
    const AudioClip gone("gone", tone().samples());
    // The clip dies at the end of this block while its voice goes on, so the mixer's copy must not
    // depend on it.
    loop = audio.start(gone, {}, 1, true);
  }
  audio.late(world);  // the cache lets go of what no clip holds, but not while it sounds
  ASSERT_TRUE(audio.playing(once));
  // The deadline turns a voice that does not end into a failed check instead of a test that hangs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (audio.playing(once) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(audio.playing(once)) << "the device's thread mixes the voice to its end";
  EXPECT_TRUE(audio.playing(loop));
  audio.stop(loop);
  // With the loop stopped, the cache may now drop the clip that no one holds.
  audio.late(world);
  EXPECT_FALSE(audio.playing(loop));
}

TEST(SdlAudio, AClipTheMixerCannotTakeIsLoggedOnceAndStaysSilent) {
  DriverChoice dummy("dummy");
  LogWatcher log;
  SdlAudio audio;
  SoundSamples bad;
  // With no channels there is no format to convert from, so the mixer has to refuse the clip.
  bad.channels = 0;
  bad.samples = {1, 2, 3};
  const AudioClip clip("broken", bad);
  EXPECT_FALSE(audio.start(clip, {}, 1, false));
  audio.play_once(clip, {}, 1);
  // Both attempts failed, but only the first is logged.
  EXPECT_EQ(log.count("\"broken\" cannot be played"), 1);
  EXPECT_FALSE(audio.start(AudioClip(), {}, 1, false));
}

TEST(SdlAudio, WithoutAUsableDeviceItRunsSilentWithNoDeviceAndSaysSoOnce) {
  DriverChoice missing("no-such-driver");
  LogWatcher log;
  SdlAudio audio;
  EXPECT_FALSE(audio.open()) << "no stand-in device mixing sound nobody hears";
  const AudioClip clip = tone();
  for (int i = 0; i < 3; ++i) audio.play_once(clip, {}, 1);
  EXPECT_FALSE(audio.playing(audio.start(clip, {}, 1, true)));
  // Unmuting is another occasion to try the device, and it must not repeat the message either.
  audio.set_muted(true);
  audio.set_muted(false);
  EXPECT_EQ(log.count("No audio device"), 1);
  EXPECT_EQ(log.count("the game runs without sound"), 1);
}
