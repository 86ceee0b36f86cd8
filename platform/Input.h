#pragma once
#include <string>
#include <string_view>

#include "platform/Vec2.h"

namespace engine {

// The pointer (mouse or touch) and keyboard as the game sees them during one frame.
// Backends feed events in; World-level systems call begin_frame() before any hook.
class Input {
 public:
  // True in the frame in which the primary button (or a touch) went down.
  static bool pointer_went_down();
  // True in the frame in which it was released.
  static bool pointer_went_up();
  static bool pointer_held();
  // Pointer position in screen pixels, origin top-left.
  static Vec2 pointer_position();
  // Wheel movement this frame, positive away from the user.
  static float wheel();
  // True while the key with this name (SDL-style names: "Escape", "Z", "Space") is held,
  // and in the frame it went down.
  static bool key_held(std::string_view key);
  static bool key_went_down(std::string_view key);
  // True while input is withheld from the game (an ad covers the screen).
  static bool blocked();
  static void set_blocked(bool on);

  // Feeding, for the backends and scripted play.
  static void begin_frame();
  static void feed_pointer_move(Vec2 position);
  static void feed_pointer_down(Vec2 position);
  static void feed_pointer_up(Vec2 position);
  static void feed_wheel(float amount);
  static void feed_key(std::string_view key, bool down);
  static void reset();
};

}  // namespace engine
