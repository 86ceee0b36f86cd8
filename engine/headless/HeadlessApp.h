#pragma once
#include <string>

#include "engine/sdl_draw/FrameCapture.h"
#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/World.h"

namespace engine {

struct HeadlessOptions {
  // The size of the pretend screen in pixels.
  int width = 540;
  int height = 960;
  // Every frame lasts exactly this long, so a run is the same each time.
  float fixed_dt = 1.0f / 60.0f;
  // Frames run() steps.
  int frames = 0;
  // When set, run() saves the last frame there as a PNG.
  std::string screenshot_path;
};

// Plays a world without a window, as fast as it can, one fixed step a frame. Nothing is
// drawn unless a picture is asked for; then the current frame goes through SDL's software
// renderer, exactly as a window would show it. The world must outlive the app.
class HeadlessApp {
 public:
  // Sets the screen size and gives the world its sprite drawing.
  explicit HeadlessApp(World& world, HeadlessOptions options = {});

  float fixed_dt() const { return options_.fixed_dt; }
  void step();
  void step_frames(int count);
  // Steps the frames of the options, then saves the screenshot if one was asked for.
  void run();

  // What the current frame shows.
  DrawList compose();
  // The current frame's pixels.
  Image capture();
  // Saves the current frame as a PNG; raises GameError naming the path when it cannot.
  void screenshot(const std::string& path);

 private:
  World& world_;
  HeadlessOptions options_;
  FrameCapture capture_;
  int frames_ = 0;
  std::string last_scene_;
};

}  // namespace engine
