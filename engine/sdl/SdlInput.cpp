/*
 * Sorts one SDL event per call by its type and passes it on to Input, with pointer positions
 * converted to surface pixels first. The only state kept between calls is the id of the finger
 * acting as pointer, set on its press and cleared on its lift, so events must arrive in the order
 * they happened.
 */
#include "engine/sdl/SdlInput.h"

#include <string>

#include "platform/Input.h"

namespace engine {
namespace {

// With a window 540 points wide over 1080 pixels, sx is 2 and x = 100 becomes 200. A zero window
// size scales by 1 instead of dividing by zero.
Vec2 mouse_pixels(int x, int y, IntVec2 window, IntVec2 pixels) {
  const float sx = window.x > 0 ? static_cast<float>(pixels.x) / window.x : 1.0f;
  const float sy = window.y > 0 ? static_cast<float>(pixels.y) / window.y : 1.0f;
  return {x * sx, y * sy};
}

// SDL reports fingers as fractions of the window: 0.5 across 1080 pixels is 540.
Vec2 finger_pixels(const SDL_TouchFingerEvent& f, IntVec2 pixels) {
  return {f.x * pixels.x, f.y * pixels.y};
}

}  // namespace

void SdlInput::feed(const SDL_Event& e, IntVec2 window, IntVec2 pixels) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::feed_pointer_move(mouse_pixels(e.motion.x, e.motion.y, window, pixels));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        Input::feed_pointer_down(mouse_pixels(e.button.x, e.button.y, window, pixels));
      else
        Input::feed_pointer_up(mouse_pixels(e.button.x, e.button.y, window, pixels));
      break;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) break;
      finger_ = e.tfinger.fingerId;
      Input::feed_pointer_down(finger_pixels(e.tfinger, pixels));
      break;
    case SDL_FINGERMOTION:
      if (finger_ == e.tfinger.fingerId && e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        Input::feed_pointer_move(finger_pixels(e.tfinger, pixels));
      break;
    case SDL_FINGERUP:
      // An empty finger_ equals no id, so a lift without a recorded press is dropped.
      if (finger_ != e.tfinger.fingerId || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      finger_.reset();
      Input::feed_pointer_up(finger_pixels(e.tfinger, pixels));
      break;
    case SDL_MOUSEWHEEL: {
      const float amount = e.wheel.preciseY;
      Input::feed_wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -amount : amount);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key feeds one press, not a stream of them.
      if (e.key.repeat) break;
      const std::string name = SDL_GetKeyName(e.key.keysym.sym);
      if (!name.empty()) Input::feed_key(name, e.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
