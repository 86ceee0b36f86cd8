#pragma once
#include "platform/Vec2.h"

namespace components {

// Whether a canvas of `size` gets the menu's landscape layout (the front screen's halves side
// by side, a wider level card); one threshold, so that the screens switch together.
inline bool wide(engine::Vec2 size) { return size.x >= size.y * 1.2f; }

}  // namespace components
