#pragma once
#include "platform/SoundSamples.h"

namespace content {

// A soft glassy tick that rises in pitch: a bottle is lifted.
engine::SoundSamples lift_sound();
// A soft, low tock: a bottle is set down.
engine::SoundSamples put_down_sound();
// Two soft falling knocks: the lifted bottle may not pour there.
engine::SoundSamples refuse_sound();
// Running liquid with bubbles, about 0.4 s, made to loop while a pour lasts.
engine::SoundSamples pour_sound();
// A bright rising arpeggio of bells with a shimmering tail: the level is won.
engine::SoundSamples win_sound();
// A short rounded pop for buttons.
engine::SoundSamples click_sound();

}  // namespace content
