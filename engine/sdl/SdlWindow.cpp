#include "engine/sdl/SdlWindow.h"

#include <cstdlib>
#include <string_view>

#include "engine/sdl/DisplayUnavailable.h"
#include "platform/Screen.h"

namespace engine {
namespace {

[[noreturn]] void no_display(const std::string& reason) {
  throw DisplayUnavailable("No display to open a window on (" + reason +
                           "); run with --headless to play without a window");
}

bool driver_chosen() {
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return d && *d;
}

std::unique_ptr<SdlLibrary> start_video() {
#if defined(__linux__) || defined(__FreeBSD__)
  // Without a display SDL quietly falls back to a driver that shows nothing, so ask first.
  if (!driver_chosen() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  try {
    return std::make_unique<SdlLibrary>(SDL_INIT_VIDEO);
  } catch (const GameError& e) {
    no_display(e.what());
  }
}

}  // namespace

SdlWindow::SdlWindow(int width, int height, const std::string& title) {
  if (width <= 0 || height <= 0)
    throw GameError("A window of " + std::to_string(width) + "x" + std::to_string(height) +
                    " cannot be opened");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  library_ = start_video();
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen() && (driver == "offscreen" || driver == "dummy"))
    no_display("SDL found only its \"" + std::string(driver) + "\" video driver");
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) no_display(sdl_error());
  // No vsync: the frame loop paces itself at the game's target frame rate.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw GameError("The window cannot be drawn in: " + sdl_error());
  painter_ = std::make_unique<DrawListPainter>(renderer_.get());
  update_screen();
}

IntVec2 SdlWindow::pixel_size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {w, h};
}

void SdlWindow::update_screen() {
  const IntVec2 p = pixel_size();
  Screen::set_size(p.x, p.y);
}

bool SdlWindow::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      open_ = false;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      update_screen();
    } else {
      IntVec2 window;
      SDL_GetWindowSize(window_.get(), &window.x, &window.y);
      input_.feed(e, window, pixel_size());
    }
  }
  return open_;
}

void SdlWindow::present(const DrawList& list) {
  painter_->paint(list);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
