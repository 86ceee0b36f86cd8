/*
 * Checks each synthesised clip against a table of expected length, channel count, looping and
 * loudness, then listens for what a player would notice: clicks at the end of a one-shot or at the
 * seam of a loop. The clips are synthesised once on first use and shared by the tests. Samples are
 * interleaved, so channel c of frame f is found at f * channels + c throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "base/Errors.h"
#include "content/sound/SoundCatalogue.h"

namespace {

using content::SoundEntry;
using engine::SoundSamples;

const std::map<std::string, SoundSamples>& clips() {
  static const std::map<std::string, SoundSamples> all = [] {
    std::map<std::string, SoundSamples> m;
    for (const SoundEntry& e : content::sound_catalogue()) m.emplace(e.name, e.make());
    return m;
  }();
  return all;
}

// Lengths and peaks are ranges, which lets a sound be retuned without touching the table as long
// as it stays within them.
struct Expected {
  const char* name;
  bool loops;
  int channels;
  double min_seconds, max_seconds;
  float min_peak, max_peak;  // of full scale
};

const Expected kExpected[] = {
    {"lift", false, 1, 0.08, 0.3, 0.5f, 0.85f},    {"put_down", false, 1, 0.08, 0.3, 0.5f, 0.85f},
    {"pour", true, 1, 0.25, 0.5, 0.5f, 0.85f},     {"win", false, 2, 1.0, 3.0, 0.5f, 0.85f},
    {"click", false, 1, 0.03, 0.15, 0.5f, 0.85f},  {"music", true, 2, 20.0, 40.0, 0.2f, 0.4f},
    {"refuse", false, 1, 0.08, 0.35, 0.5f, 0.85f},
};

float peak(const SoundSamples& clip) {
  int loudest = 0;
  // Widening to int first gives -32768 a representable absolute value.
  for (std::int16_t s : clip.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest / 32767.0f;
}

// Root-mean-square level of frames [from, to) of one channel, of full scale.
float rms(const SoundSamples& clip, int channel, std::size_t from, std::size_t to) {
  // Summed in double because music runs to about a million frames per channel. `to` must be
  // greater than `from`, or the mean divides by zero.
  double sum = 0;
  for (std::size_t f = from; f < to; ++f) {
    const double v = clip.samples[f * clip.channels + channel] / 32767.0;
    sum += v * v;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

TEST(SoundCatalogue, HoldsEveryClipWithItsShapeAndLevel) {
  // With equal counts and each expected name found below, a clip added without a table row is
  // noticed here.
  ASSERT_EQ(content::sound_catalogue().size(), std::size(kExpected));
  for (const Expected& x : kExpected) {
    SCOPED_TRACE(x.name);
    const auto entry =
        std::find_if(content::sound_catalogue().begin(), content::sound_catalogue().end(),
                     [&](const SoundEntry& e) { return e.name == x.name; });
    // Must stop the test, since the lines below dereference the iterator.
    ASSERT_NE(entry, content::sound_catalogue().end());
    EXPECT_EQ(entry->loops, x.loops);
    const SoundSamples& clip = clips().at(x.name);
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_EQ(clip.channels, x.channels);
    // A remainder would mean an incomplete last frame and shift the channels.
    EXPECT_EQ(clip.samples.size() % clip.channels, 0u);
    EXPECT_GE(clip.seconds(), x.min_seconds);
    EXPECT_LE(clip.seconds(), x.max_seconds);
    EXPECT_GE(peak(clip), x.min_peak);
    EXPECT_LE(peak(clip), x.max_peak);
    // Saturated samples would mean the level was not measured before rounding.
    EXPECT_EQ(std::count_if(clip.samples.begin(), clip.samples.end(),
                            [](std::int16_t s) { return s == 32767 || s <= -32767; }),
              0);
    for (int c = 0; c < clip.channels; ++c)
      EXPECT_GT(rms(clip, c, 0, clip.frames()), 0.02f) << "channel " << c;
  }
}

TEST(SoundCatalogue, OneShotsEndInSilence) {
  for (const Expected& x : kExpected) {
    if (x.loops) continue;
    const SoundSamples& clip = clips().at(x.name);
    // Whole frames per millisecond: 44 at 44100 Hz, so the closing stretch measured below is 88
    // frames.
    const std::size_t ms = clip.rate / 1000;
    for (int c = 0; c < clip.channels; ++c) {
      // 40 is about 0.1 percent of full scale. The very last sample is checked by itself because
      // an average could hide a single click.
      EXPECT_LT(std::abs(clip.samples[(clip.frames() - 1) * clip.channels + c]), 40) << x.name;
      EXPECT_LT(rms(clip, c, clip.frames() - 2 * ms, clip.frames()), 0.01f) << x.name;
    }
  }
}

TEST(SoundCatalogue, LoopsJoinWithoutAStep) {
  for (const Expected& x : kExpected) {
    if (!x.loops) continue;
    const SoundSamples& clip = clips().at(x.name);
    const std::size_t frames = clip.frames();
    for (int c = 0; c < clip.channels; ++c) {
      SCOPED_TRACE(std::string(x.name) + " channel " + std::to_string(c));
      // The step from the last frame to the first, against the ordinary steps inside.
      double steps = 0;
      for (std::size_t f = 1; f < frames; ++f) {
        const double d =
            clip.samples[f * clip.channels + c] - clip.samples[(f - 1) * clip.channels + c];
        steps += d * d;
      }
      // Root mean square of the steps between neighbouring frames, the measure of how rough this
      // clip normally is.
      const double usual = std::sqrt(steps / static_cast<double>(frames - 1));
      const double join =
          std::abs(clip.samples[c] - clip.samples[(frames - 1) * clip.channels + c]);
      // The constant 4 keeps a very smooth clip from failing on rounding alone. With a usual step
      // of 100, the seam may jump by less than 304.
      EXPECT_LT(join, 3 * usual + 4);
      // And no jump in loudness: the last and first 50 ms are alike.
      const std::size_t window = clip.rate / 20;
      const float end = rms(clip, c, frames - window, frames);
      const float start = rms(clip, c, 0, window);
      // The difference must stay under half of the louder end: levels 0.10 and 0.06 pass, 0.10 and
      // 0.04 do not.
      EXPECT_LT(std::abs(end - start), 0.5f * std::max(end, start));
    }
  }
}

TEST(SoundCatalogue, SynthesisesTheSameSamplesEveryTime) {
  // Synthesises each clip afresh and compares all its samples with the shared copy, so noise in a
  // sound has to be repeatable.
  for (const SoundEntry& e : content::sound_catalogue()) {
    EXPECT_EQ(e.make().samples, clips().at(e.name).samples) << e.name;
  }
}

TEST(SoundCatalogue, MakesByNameAndNamesAnUnknownOne) {
  EXPECT_EQ(content::make_sound("click").samples, clips().at("click").samples);
  try {
    content::make_sound("fanfare");
    // Runs only when the lookup returns normally, so a silent fallback clip counts as a failure.
    FAIL() << "no error";
  } catch (const engine::KeyNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("fanfare"), std::string::npos);
  }
}

}  // namespace
