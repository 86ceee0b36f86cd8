#include "engine/sdl/DesktopApp.h"

#include <algorithm>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Tweens and routines say when they are due; a few unchanged frames besides keep what moves
// by its per-frame hook from being taken for rest when it stands still for a frame.
constexpr int kStillBeforeRest = 3;
// A resting world still takes a step this often, for what keeps time in its per-frame hooks
// and so tells no scheduler when it is due.
constexpr std::chrono::milliseconds kRestingStep{1000};
// Coming to rest again gives memory back no more often than this.
constexpr std::chrono::seconds kTrimEvery{30};

// Start-up and scene changes leave freed memory in the allocator's pools, where it counts
// against us until the same sizes are asked for again; handed back, it costs nothing.
void give_back_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// A whole picture's pixels are asked for and let go as the window moves and rests. Left to
// itself the allocator raises its bar for mapping blocks of their own each time one is let
// go, and then keeps the next picture in its pools, out of reach of a trim; a fixed bar
// gives every such block back the moment it is freed.
void map_large_blocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

DesktopApp::DesktopApp(World& world, DesktopOptions options)
    : world_(world),
      options_(std::move(options)),
      window_(std::make_unique<SdlWindow>(options_.width, options_.height, options_.title,
                                          options_.renderer)) {
  map_large_blocks();
  // Something other than a black window while the art is painted.
  shown_.background = options_.splash;
  window_->present(shown_);
  add_world_drawing(world_);
}

bool DesktopApp::frame() {
  if (quit_) return false;
  const WallClock::time_point now = WallClock::now();
  const WallClock::duration period = frame_period();
  if (resting() && now - last_step_ > 2 * period) {
    // Bring the clock up to a frame short of now before the events are read, so what a tap
    // or a timer starts begins with an ordinary frame and not with the whole sleep at once.
    world_.step_unclamped(Seconds(now - period - last_step_).count());
    last_step_ = now - period;
  }
  if (!window_->pump_events()) return false;
  const float seconds = frames_ == 0 ? Seconds(period).count() : Seconds(now - last_step_).count();
  last_step_ = now;
  world_.step(seconds);
  compose_frame(world_, frame_);
  // The window system says when it lost what we drew, so a still picture is never drawn
  // again for nothing.
  const bool changed = frame_ != shown_;
  const bool exposed = window_->take_exposed();
  if (changed || exposed) {
    window_->present(frame_, exposed);
    std::swap(shown_, frame_);
  }
  if (changed || world_.seconds_until_due() == 0)
    still_frames_ = 0;
  else if (!resting() && ++still_frames_ == kStillBeforeRest) {
    // The scaled copies a moving frame drew from are small enough to sit among the
    // allocator's pools, which keep what is freed until trimmed.
    const bool let_go = window_->rest();
    if (let_go || !trimmed_ || now - last_trim_ >= kTrimEvery) {
      give_back_free_memory();
      trimmed_ = true;
      last_trim_ = now;
    }
  }
  // After a stall we start afresh rather than rushing through the frames we missed.
  due_ += period;
  const WallClock::time_point after = WallClock::now();
  if (due_ + period < after) due_ = after;
  return ++frames_ != options_.frames;
}

bool DesktopApp::resting() const { return still_frames_ >= kStillBeforeRest; }

WallClock::duration DesktopApp::until_next_frame() const {
  const WallClock::time_point now = WallClock::now();
  WallClock::time_point due = due_;
  if (resting()) {
    const double wanted = world_.seconds_until_due();
    const WallClock::duration wait =
        wanted < Seconds(kRestingStep).count()
            ? std::chrono::duration_cast<WallClock::duration>(Seconds(wanted))
            : WallClock::duration(kRestingStep);
    // The catch-up step in frame() stops a frame short of now, so the step that finds the
    // timer due is an ordinary one.
    due = std::max(due_, last_step_ + wait);
  }
  return due > now ? due - now : WallClock::duration::zero();
}

void DesktopApp::run() {
  quit_ = false;
  frames_ = 0;
  still_frames_ = 0;
  last_step_ = due_ = WallClock::now();
  // Sleep, never spin. At rest the sleep is on the event queue, so a tap is answered at
  // once; while something moves, events wait for the next frame as they always did.
  while (frame()) {
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until_next_frame());
    if (wait.count() <= 0) continue;
    if (resting())
      window_->wait_for_event(static_cast<int>(wait.count()));
    else
      SDL_Delay(static_cast<Uint32>(wait.count()));
  }
  if (!options_.screenshot_path.empty()) screenshot(options_.screenshot_path);
}

void DesktopApp::screenshot(const std::string& path) { capture_.save_png(shown_, path); }

}  // namespace engine
