#include "content/sound/EffectSounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "engine/synth/Noise.h"
#include "engine/synth/Reverb.h"
#include "engine/synth/SoundBuffer.h"
#include "engine/synth/StateVariableFilter.h"
#include "engine/synth/Tone.h"

namespace content {

using engine::Noise;
using engine::note_hz;
using engine::Reverb;
using engine::SoundBuffer;
using engine::StateVariableFilter;
using engine::Tone;

namespace {

// One-shot effects peak a little under full scale; the game sets their volume.
constexpr float kEffectPeak = 0.79f;

// A short band-limited burst of noise, the contact in a tap.
void noise_tick(SoundBuffer& buffer, float start, float seconds, float amplitude, float hz, float q,
                Noise& noise) {
  StateVariableFilter filter(hz, q);
  std::vector<float> tick(SoundBuffer::frames_in(seconds));
  for (std::size_t i = 0; i < tick.size(); ++i) {
    const float env = std::exp(-5.0f * i / tick.size());
    tick[i] = amplitude * env * filter.step(noise.next()).band;
  }
  buffer.mix(static_cast<int>(start * SoundBuffer::kRate), tick, buffer.pan(0));
}

// Where a struck object's pitch starts and where it settles.
struct Strike {
  float start, from_hz, to_hz, glide;
};

// One partial of a struck object: its pitch as a ratio, its level, how fast it dies, and
// how long it is let ring.
struct Partial {
  float ratio, amplitude, decay, length;
};

void ring(SoundBuffer& buffer, Strike strike, std::initializer_list<Partial> partials) {
  for (const Partial& p : partials) {
    Tone{.start = strike.start,
         .hz = strike.from_hz * p.ratio,
         .end_hz = strike.to_hz * p.ratio,
         .glide = strike.glide,
         .amplitude = p.amplitude,
         .attack = std::min(0.003f, p.decay / 8),
         .decay = p.decay,
         .length = p.length}
        .render(buffer);
  }
}

}  // namespace

engine::SoundSamples lift_sound() {
  SoundBuffer buffer(0.22, 1, false);
  Noise noise(0x11f7);
  // Glass rings at inharmonic partials; the glide upward makes it read as "up".
  ring(buffer, {0.004f, 1050, 1480, 0.03f},
       {{1.0f, 0.8f, 0.045f, 0.2f}, {2.76f, 0.22f, 0.02f, 0.1f}, {5.4f, 0.06f, 0.01f, 0.05f}});
  noise_tick(buffer, 0, 0.008f, 0.25f, 4200, 1.2f, noise);
  Reverb(0.45f, 0.7f, 0.4f).apply(buffer, 0.18f);
  return buffer.to_samples(kEffectPeak);
}

engine::SoundSamples put_down_sound() {
  SoundBuffer buffer(0.24, 1, false);
  Noise noise(0x2d0c);
  ring(buffer, {0.002f, 560, 390, 0.02f},
       {{1.0f, 0.9f, 0.04f, 0.2f}, {2.32f, 0.2f, 0.015f, 0.08f}});
  // The body of the table under it.
  ring(buffer, {0.0f, 170, 120, 0.03f}, {{1.0f, 0.55f, 0.03f, 0.16f}});
  noise_tick(buffer, 0, 0.01f, 0.3f, 1800, 0.9f, noise);
  Reverb(0.4f, 0.68f, 0.5f).apply(buffer, 0.15f);
  return buffer.to_samples(kEffectPeak);
}

engine::SoundSamples refuse_sound() {
  SoundBuffer buffer(0.26, 1, false);
  Noise noise(0x5e1f);
  // Two soft knocks falling a third: gentle enough to hear often, plainly not the lift.
  ring(buffer, {0.0f, 330, 300, 0.03f},
       {{1.0f, 0.7f, 0.035f, 0.12f}, {2.4f, 0.12f, 0.015f, 0.05f}});
  ring(buffer, {0.085f, 262, 240, 0.03f},
       {{1.0f, 0.8f, 0.045f, 0.16f}, {2.4f, 0.1f, 0.015f, 0.05f}});
  noise_tick(buffer, 0, 0.008f, 0.15f, 1400, 0.8f, noise);
  Reverb(0.35f, 0.6f, 0.5f).apply(buffer, 0.12f);
  return buffer.to_samples(kEffectPeak);
}

engine::SoundSamples pour_sound() {
  constexpr double kSeconds = 0.4;
  constexpr float kLoop = static_cast<float>(kSeconds);
  SoundBuffer buffer(kSeconds, 1, true);
  Noise noise(0x9043);
  const int frames = buffer.frames();

  // The rush: noise through a band-pass that wanders once per loop, so the sweep repeats
  // without a jump. The noise is itself periodic and filtered twice round, which leaves the
  // filter where it started.
  std::vector<float> hiss(frames);
  for (float& v : hiss) v = noise.next();
  std::vector<float> rush(frames);
  StateVariableFilter filter(900, 0.9f);
  StateVariableFilter dull(1800, 0.7f);  // takes the hiss off the top
  for (int lap = 0; lap < 2; ++lap) {
    for (int i = 0; i < frames; ++i) {
      const float t = static_cast<float>(i) / frames;
      const float wander = std::sin(2 * std::numbers::pi_v<float> * t) * 0.35f +
                           std::sin(4 * std::numbers::pi_v<float> * t + 1.3f) * 0.2f;
      filter.tune(900 * std::exp(wander), 0.9f);
      const float v = dull.step(filter.step(hiss[i]).band).low;
      if (lap == 1) rush[i] = 0.35f * v;
    }
  }
  buffer.mix(0, rush, buffer.pan(0));
  // The bubbles: short rising blips, evenly spread with a little jitter; those that run past
  // the end wrap to the start.
  constexpr int kBubbles = 14;
  for (int b = 0; b < kBubbles; ++b) {
    const float hz = noise.range(420, 1100);
    const float life = noise.range(0.025f, 0.055f);
    Tone{.start = (b + noise.range(0, 0.7f)) * kLoop / kBubbles,
         .hz = hz,
         .end_hz = hz * 1.7f,
         .glide = life * 0.6f,
         .amplitude = noise.range(0.35f, 0.8f),
         .attack = 0.004f,
         .decay = life * 0.45f,
         .length = life}
        .render(buffer);
  }
  return buffer.to_samples(kEffectPeak);
}

engine::SoundSamples win_sound() {
  SoundBuffer buffer(2.6, 2, false);
  // A major pentatonic climb from C5, then the top note again with its octave below.
  const float notes[] = {72, 76, 79, 84, 88, 91};
  constexpr float kStep = 0.085f;
  auto bell = [&](float start, float midi, float amplitude, float pan) {
    const float hz = note_hz(midi);
    // Ratio to the fundamental, level, decay time.
    const float partials[][3] = {
        {1.0f, 1.0f, 0.5f}, {2.0f, 0.35f, 0.3f}, {3.01f, 0.12f, 0.18f}, {4.2f, 0.06f, 0.1f}};
    for (const auto& p : partials) {
      Tone{.start = start,
           .hz = hz * p[0],
           .amplitude = amplitude * p[1],
           .attack = 0.003f,
           .decay = p[2],
           .length = p[2] * 4.0f,
           .pan = pan}
          .render(buffer);
    }
  };
  for (int i = 0; i < 6; ++i) bell(i * kStep, notes[i], 0.5f, -0.6f + i * 0.24f);
  const float last = 6 * kStep + 0.05f;
  bell(last, 84, 0.35f, -0.3f);
  bell(last, 91, 0.3f, 0.3f);
  bell(last, 96, 0.18f, 0.0f);
  Reverb(1.1f, 0.84f, 0.35f).apply(buffer, 0.35f);
  return buffer.to_samples(kEffectPeak);
}

engine::SoundSamples click_sound() {
  SoundBuffer buffer(0.09, 1, false);
  Noise noise(0x5c1c);
  Tone{.start = 0.001f,
       .hz = 1500,
       .end_hz = 950,
       .glide = 0.008f,
       .amplitude = 0.9f,
       .attack = 0.0015f,
       .decay = 0.014f,
       .length = 0.08f}
      .render(buffer);
  noise_tick(buffer, 0, 0.005f, 0.2f, 3500, 1.0f, noise);
  return buffer.to_samples(kEffectPeak);
}

}  // namespace content
