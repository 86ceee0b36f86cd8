#pragma once

namespace engine {

// The size of the window (or the headless frame) in pixels; the backend keeps it current
// as the window is resized.
class Screen {
 public:
  static int width();
  static int height();
  static void set_size(int width, int height);
};

}  // namespace engine
