#include "content/sound/MusicLoop.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/synth/Envelope.h"
#include "engine/synth/Noise.h"
#include "engine/synth/Pluck.h"
#include "engine/synth/Reverb.h"
#include "engine/synth/SoundBuffer.h"
#include "engine/synth/Tone.h"
#include "engine/synth/Wavetable.h"

namespace content {

using engine::Envelope;
using engine::Noise;
using engine::note_hz;
using engine::pluck;
using engine::Reverb;
using engine::SoundBuffer;
using engine::Tone;
using engine::Wavetable;

namespace {

constexpr float kBeat = 60.0f / 80.0f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;
constexpr float kMusicPeak = 0.35f;  // music sits well under the effects

struct Chord {
  std::array<float, 4> pad;  // MIDI notes, voiced close around F3
  float bass;
};

// Fmaj7, Am7, Dm9, Bbmaj7, F/A, Gm7, Bbmaj7, Csus4: it ends leaning back to the first bar.
constexpr Chord kChords[kBars] = {
    {{53, 57, 60, 64}, 41}, {{52, 55, 57, 60}, 45}, {{53, 57, 60, 64}, 38}, {{50, 53, 57, 58}, 46},
    {{53, 57, 60, 64}, 45}, {{50, 53, 55, 58}, 43}, {{50, 53, 57, 58}, 46}, {{48, 53, 55, 60}, 36},
};

// Which eighth notes of a bar may carry a pluck, and how likely; every bar opens with one.
constexpr float kPluckChance[8] = {1.0f, 0.0f, 0.6f, 0.2f, 0.8f, 0.0f, 0.55f, 0.3f};

// One bar's chord as the pads play it, with its swell and release.
SoundBuffer pad_chord(const Chord& chord, const std::vector<float>& env) {
  // Soft odd-heavy harmonics: warm, neither hollow nor buzzy.
  static const Wavetable warm({1.0f, 0.22f, 0.30f, 0.08f, 0.12f, 0.04f, 0.05f, 0.02f});
  constexpr float kDetune[] = {-0.0025f, 0.0025f};  // about four cents either way
  SoundBuffer out(static_cast<double>(env.size()) / SoundBuffer::kRate, 2, false);
  std::vector<float> voice(env.size());
  for (int v = 0; v < 4; ++v) {
    const float hz = note_hz(chord.pad[v]);
    float phases[2] = {0.25f * v, 0.125f + 0.2f * v};
    for (std::size_t i = 0; i < env.size(); ++i) {
      float sum = 0;
      for (int d = 0; d < 2; ++d) {
        sum += warm.at(phases[d]);
        phases[d] += hz * (1 + kDetune[d]) / SoundBuffer::kRate;
        if (phases[d] >= 1) phases[d] -= 1;
      }
      voice[i] = 0.09f * env[i] * sum;
    }
    out.mix(0, voice, out.pan(-0.6f + 0.4f * v));
  }
  return out;
}

void pads(SoundBuffer& buffer) {
  const Envelope swell{.attack = 1.1f, .decay = 2.5f, .sustain = 0.75f, .release = 1.8f};
  std::vector<float> env(SoundBuffer::frames_in(swell.length(kBar)));
  for (std::size_t i = 0; i < env.size(); ++i) {
    env[i] = swell.level(static_cast<float>(i) / SoundBuffer::kRate, kBar);
  }
  // A chord that comes back is played the same way, so it is synthesised once.
  std::vector<bool> done(kBars, false);
  for (int bar = 0; bar < kBars; ++bar) {
    if (done[bar]) continue;
    const SoundBuffer chord = pad_chord(kChords[bar], env);
    for (int again = bar; again < kBars; ++again) {
      if (kChords[again].pad != kChords[bar].pad) continue;
      buffer.mix(SoundBuffer::frames_in(again * kBar), chord);
      done[again] = true;
    }
  }
  for (int bar = 0; bar < kBars; ++bar) {
    Tone{.start = bar * kBar,
         .hz = note_hz(kChords[bar].bass),
         .amplitude = 0.22f,
         .attack = 0.25f,
         .decay = 1.6f,
         .length = kBar + 0.6f}
        .render(buffer);
  }
}

void plucks(SoundBuffer& buffer) {
  Noise noise(0x3a71);
  constexpr float kEighth = kBeat / 2;
  constexpr float kEcho = 3 * kEighth / 2;  // a dotted eighth, against the beat
  constexpr float kLayBack = 0.012f;
  int last = 1;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    for (int slot = 0; slot < 8; ++slot) {
      if (noise.range(0, 1) >= kPluckChance[slot]) continue;
      // Step to a neighbouring chord tone, an octave and a half above the pad.
      last = std::clamp(last + noise.below(3) - 1, 0, 5);
      const float midi = chord.pad[last % 4] + (last >= 4 ? 24.0f : 12.0f);
      const std::vector<float> string = pluck(note_hz(midi), 1.8f, 0.45f, noise);
      // Played a touch late, as a relaxed player would; this also keeps every onset off
      // the loop's first frame.
      const int first = SoundBuffer::frames_in(bar * kBar + slot * kEighth + kLayBack);
      const float pan = noise.range(-0.35f, 0.35f);
      const float echoes[][2] = {{0, 0.16f}, {kEcho, 0.06f}, {2 * kEcho, 0.025f}};
      std::vector<float> echo(string.size());
      for (int e = 0; e < 3; ++e) {
        for (std::size_t i = 0; i < string.size(); ++i) echo[i] = echoes[e][1] * string[i];
        buffer.mix(first + SoundBuffer::frames_in(echoes[e][0]), echo,
                   buffer.pan(e == 1 ? -pan - 0.3f : pan + 0.15f * e));
      }
    }
  }
}

}  // namespace

engine::SoundSamples music_loop() {
  SoundBuffer buffer(kBars * kBar, 2, true);
  pads(buffer);
  plucks(buffer);
  Reverb(1.35f, 0.86f, 0.45f).apply(buffer, 0.5f);
  return buffer.to_samples(kMusicPeak);
}

}  // namespace content
