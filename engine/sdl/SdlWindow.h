#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl_draw/DrawListPainter.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/SdlLibrary.h"
#include "platform/DrawList.h"
#include "platform/IntVec2.h"

namespace engine {

// The game's resizable, high-density-aware window with its renderer. It keeps
// engine::Screen at the size of its drawing surface in pixels.
class SdlWindow {
 public:
  // `width` by `height` screen points. Raises DisplayUnavailable when no display can show it
  // and GameError for other SDL failures.
  SdlWindow(int width, int height, const std::string& title,
            RendererChoice choice = RendererChoice::automatic);

  // Feeds every pending event into Input and Screen; false once the window has been closed.
  bool pump_events();
  // Shows `list`; with `whole`, all of it, as after the window system lost the picture.
  void present(const DrawList& list, bool whole = false);
  // Sleeps until an event is waiting or `milliseconds` have passed; the event stays queued.
  void wait_for_event(int milliseconds);
  // Nothing on screen moves for now: what only speeds up one frame after another is let go.
  // True when some of it was memory worth handing back.
  bool rest();
  // True once after the window system lost what the window showed (and after a resize).
  bool take_exposed() { return std::exchange(exposed_, false); }
  // The drawing surface in pixels.
  IntVec2 pixel_size() const;
  SDL_Window* handle() const { return window_.get(); }

 private:
  void update_screen();

  std::unique_ptr<SdlLibrary> library_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::unique_ptr<DrawListPainter> painter_;
  std::unique_ptr<FramePrefix> prefix_;
  SdlInput input_;
  bool open_ = true;
  bool exposed_ = false;
};

}  // namespace engine
