#pragma once
#include "engine/synth/SoundBuffer.h"

namespace engine {

// One sine partial with a pitch glide and a ringing decay: the building block of the taps,
// bells and bubbles. Times in seconds, pitches in hertz.
struct Tone {
  float start = 0;
  float hz = 440;
  float end_hz = 0;     // the pitch it glides to; 0 keeps `hz`
  float glide = 0.05f;  // time constant of the glide
  float amplitude = 1;
  float attack = 0.002f;
  float decay = 0.1f;   // time constant of the fall after the attack
  float length = 0.5f;  // it fades out over the last fifth of this
  float pan = 0;

  void render(SoundBuffer& buffer) const;
};

// The frequency of a MIDI note number (69 is the A at 440 Hz).
float note_hz(float midi_note);

}  // namespace engine
