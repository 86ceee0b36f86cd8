#pragma once
#include "platform/Template.h"

namespace content {

// The celebration of a won level, "Celebration": a ConfettiBurst of confetti in the liquid
// colours, golden sparkles, a flash and a ring, in front of the board. It removes itself
// when it has played, after about two and a half seconds of game time.
engine::Template celebration_template();

}  // namespace content
