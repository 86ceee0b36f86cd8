#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl_draw/FrameCapture.h"
#include "platform/Color.h"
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
  RendererChoice renderer = RendererChoice::automatic;
  // The window shows this at once, before the game has anything to draw.
  Color splash = Color::black();
};

// Plays a world in a window: events into Input, one world step per frame with the real
// time since the last one (the world's clock clamps long gaps), the frame drawn and shown,
// then a sleep until the next frame is due at Time::target_frame_rate(). Once the picture
// has stood still for a while the world is stepped only a few times a second, and at once
// when an event comes in; nothing is drawn again until the picture changes. The world must
// outlive the app.
class DesktopApp {
 public:
  // Opens the window and gives the world its sprite drawing. Raises DisplayUnavailable
  // (one line, naming --headless) when there is no display.
  explicit DesktopApp(World& world, DesktopOptions options = {});

  // Runs frames until the window closes, quit() is asked or the frame count is reached.
  void run();
  // One turn of the loop without its wait: events, a world step, the picture shown if it
  // changed. False once the loop should end. A host with a loop of its own calls this.
  bool frame();
  // How long the loop may sleep before the next frame(); an event cuts the sleep short.
  std::chrono::steady_clock::duration until_next_frame() const;
  // True once the picture has stood still long enough for the loop to sleep between steps.
  bool resting() const;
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
  DrawList frame_;
  DrawList shown_;
  FrameCapture capture_;
  bool quit_ = false;
  int frames_ = 0;
  // Frames in a row that showed nothing new.
  int still_frames_ = 0;
  std::chrono::steady_clock::time_point last_step_{};
  std::chrono::steady_clock::time_point due_{};
  bool trimmed_ = false;
  std::chrono::steady_clock::time_point last_trim_{};
};

}  // namespace engine
