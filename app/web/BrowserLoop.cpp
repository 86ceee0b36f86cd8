#include "app/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/render/FrameComposer.h"

namespace app {
namespace {

// The page's style sizes the canvas to the window. SDL follows that size, and every later
// resize or rotation, only when the window it is asked for differs from it, so it is asked
// for a size no page has.
constexpr int kNominalSize = 1;

}  // namespace

BrowserLoop::BrowserLoop(engine::World& world, std::filesystem::path data_dir)
    : world_(world),
      window_(std::make_unique<engine::SdlWindow>(kNominalSize, kNominalSize, "Decant")),
      store_(std::move(data_dir)) {
  engine::add_world_drawing(world_);
}

void BrowserLoop::run() {
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
        static_cast<BrowserLoop*>(self)->set_hidden(e->hidden);
        return false;
      });
  // Frame rate 0 means the browser's own animation frames; simulating an endless loop
  // keeps main()'s objects alive, since main() never gets past this call.
  emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserLoop*>(self)->frame(); }, this,
                               0, true);
  __builtin_unreachable();
}

void BrowserLoop::set_hidden(bool hidden) {
  if (hidden) {
    emscripten_pause_main_loop();
    EM_ASM({ Module.decantPersist(); });
  } else {
    first_ = true;
    emscripten_resume_main_loop();
  }
}

void BrowserLoop::frame() {
  window_->pump_events();
  const double now = emscripten_get_now();
  // The first frame, and the first after the tab was hidden, lasts one nominal frame: the
  // time away is not game time.
  const float seconds = first_ ? 1.0f / 60.0f : static_cast<float>((now - last_ms_) / 1000.0);
  first_ = false;
  last_ms_ = now;
  world_.step(seconds);
  engine::compose_frame(world_, frame_);
  if (frame_ != shown_) {
    window_->present(frame_);
    shown_ = frame_;
  }
  store_.check();
}

}  // namespace app
