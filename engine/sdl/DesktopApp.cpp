#include "engine/sdl/DesktopApp.h"

#include <chrono>

#include "engine/render/FrameComposer.h"
#include "platform/Time.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

WallClock::duration frame_period() {
  const int fps = Time::target_frame_rate() > 0 ? Time::target_frame_rate() : 60;
  return std::chrono::duration_cast<WallClock::duration>(Seconds(1.0 / fps));
}

}  // namespace

DesktopApp::DesktopApp(World& world, DesktopOptions options)
    : world_(world),
      options_(std::move(options)),
      window_(std::make_unique<SdlWindow>(options_.width, options_.height, options_.title)) {
  add_world_drawing(world_);
}

void DesktopApp::run() {
  quit_ = false;
  WallClock::time_point last = WallClock::now();
  WallClock::time_point due = last;
  int frames = 0;
  while (!quit_ && window_->pump_events()) {
    const WallClock::time_point now = WallClock::now();
    const WallClock::duration period = frame_period();
    const float seconds = frames == 0 ? Seconds(period).count() : Seconds(now - last).count();
    last = now;
    world_.step(seconds);
    compose_frame(world_, frame_);
    // An idle screen shows the same picture frame after frame; drawing it again would only
    // burn CPU. A refresh now and then covers anything the window system lost.
    if (frame_ != shown_ || now - shown_at_ > kRefresh) {
      window_->present(frame_);
      shown_ = frame_;
      shown_at_ = now;
    }
    if (++frames == options_.frames) break;
    // Sleep, never spin, until the next frame is due. After a stall we start afresh rather
    // than rushing through the frames we missed.
    due += period;
    const WallClock::time_point after = WallClock::now();
    if (due + period < after)
      due = after;
    else if (due > after)
      SDL_Delay(static_cast<Uint32>(
          std::chrono::duration_cast<std::chrono::milliseconds>(due - after).count()));
  }
  if (!options_.screenshot_path.empty()) screenshot(options_.screenshot_path);
}

void DesktopApp::screenshot(const std::string& path) { capture_.save_png(frame_, path); }

}  // namespace engine
