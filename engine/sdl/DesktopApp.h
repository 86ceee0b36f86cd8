#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/sdl_draw/FrameCapture.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/DrawList.h"
#include "platform/World.h"

namespace engine {

struct DesktopOptions {
  // The window's size in screen points (pixels on a screen without density scaling).
  int width = 540;
  int height = 960;
  std::string title = "Decant";
  // Frames to run before run() returns; 0 runs until the window is closed.
  int frames = 0;
  // When set, run() saves its last frame there as a PNG.
  std::string screenshot_path;
};

// Plays a world in a window: events into Input, one world step per frame with the real
// time since the last one (the world's clock clamps long gaps), the frame drawn and shown,
// then a sleep until the next frame is due at Time::target_frame_rate(). The world must
// outlive the app.
class DesktopApp {
 public:
  // Opens the window and gives the world its sprite drawing. Raises DisplayUnavailable
  // (one line, naming --headless) when there is no display.
  explicit DesktopApp(World& world, DesktopOptions options = {});

  // Runs frames until the window closes, quit() is asked or the frame count is reached.
  void run();
  // Ends run() after the current frame.
  void quit() { quit_ = true; }
  // Saves what the last frame showed as a PNG, drawn again by the software renderer;
  // raises GameError naming the path when it cannot.
  void screenshot(const std::string& path);
  SdlWindow& window() { return *window_; }

 private:
  World& world_;
  DesktopOptions options_;
  std::unique_ptr<SdlWindow> window_;
  static constexpr std::chrono::milliseconds kRefresh{1000};
  DrawList frame_;
  DrawList shown_;
  std::chrono::steady_clock::time_point shown_at_{};
  FrameCapture capture_;
  bool quit_ = false;
};

}  // namespace engine
