/*
 * Advances a world by fixed steps without a window and makes pictures of it on request. The
 * constructor checks the options before it touches the screen size or the world's drawing.
 * Stepping and picturing are independent: compose() gathers a draw list from the world as it
 * stands, and capture() and screenshot() pass that list on.
 */
#include "engine/headless/HeadlessApp.h"

#include "base/Errors.h"
#include "engine/render/FrameComposer.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace engine {

HeadlessApp::HeadlessApp(World& world, HeadlessOptions options)
    : world_(world), options_(std::move(options)) {
  if (options_.width <= 0 || options_.height <= 0)
    throw GameError("A headless screen of " + std::to_string(options_.width) + "x" +
                    std::to_string(options_.height) + " pixels cannot be drawn");
  // Written as a negation so that NaN is refused too.
  if (!(options_.fixed_dt > 0)) throw GameError("A headless frame must last longer than 0 s");
  Screen::set_size(options_.width, options_.height);
  add_world_drawing(world_);
}

void HeadlessApp::step() {
  world_.step(options_.fixed_dt);
  ++frames_;
  // Whoever times the start-up learns when each scene first stands in a finished frame.
  if (world_.scene_name() != last_scene_) {
    last_scene_ = world_.scene_name();
    Log::info("Frame " + std::to_string(frames_) + " ends in the scene \"" + last_scene_ + "\"");
  }
}

void HeadlessApp::step_frames(int count) {
  // A count of 0 or less steps nothing, so run() can still save a picture of the world as it is.
  for (int i = 0; i < count; ++i) step();
}

void HeadlessApp::run() {
  step_frames(options_.frames);
  if (!options_.screenshot_path.empty()) screenshot(options_.screenshot_path);
}

DrawList HeadlessApp::compose() {
  DrawList list;
  compose_frame(world_, list);
  return list;
}

Image HeadlessApp::capture() { return capture_.capture(compose()); }

void HeadlessApp::screenshot(const std::string& path) { capture_.save_png(compose(), path); }

}  // namespace engine
