#pragma once
#include "platform/Template.h"

namespace content {

// The bottle, "Holder": glass behind the bands, reflections in front, the stream, the two
// lips, a tap area over the whole bottle, the pouring voice and the lift and put-down clips.
engine::Template bottle_template();
// One band, "Liquid": its body and its rounded foot, coloured from the palette.
engine::Template liquid_template();
// The burst of sparkles above a bottle that a pour has filled with one colour; it removes
// itself when it has played.
engine::Template full_effect_template();

}  // namespace content
