#pragma once
#include <SDL.h>

#include <optional>

#include "platform/IntVec2.h"

namespace engine {

// Turns SDL's mouse, touch, wheel and key events into engine::Input. Touch comes in as the
// pointer too: the first finger down is the primary one until it lifts, and the mouse events
// SDL makes up from touches (and the other way round) are skipped so nothing counts twice.
class SdlInput {
 public:
  // `window_size` in screen points and `pixel_size` of the drawing surface, to turn the
  // mouse's point coordinates into pixels on high-density screens.
  void feed(const SDL_Event& e, IntVec2 window_size, IntVec2 pixel_size);

 private:
  std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
