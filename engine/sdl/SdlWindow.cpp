#include "engine/sdl/SdlWindow.h"

#include <cstdlib>
#include <filesystem>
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

// Mesa's processor-only drivers name themselves so; a GL without a render node is one too.
bool gl_runs_on_processor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 ||
      !std::string_view(info.name).starts_with("opengl"))
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(kGlRenderer) : nullptr;
  if (!text) return false;
  const std::string_view name(reinterpret_cast<const char*>(text));
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (name.find(soft) != std::string_view::npos) return true;
  return false;
}

bool no_graphics_card() {
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
      forced && *forced && *forced != '0')
    return true;
#if defined(__linux__)
  // Every card Mesa can drive has a render node; without one, GL falls back to the processor.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

SdlWindow::SdlWindow(int width, int height, const std::string& title, RendererChoice choice) {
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
  if (choice == RendererChoice::automatic && no_graphics_card()) choice = RendererChoice::software;
  // No vsync: the frame loop paces itself at the game's target frame rate.
  if (choice != RendererChoice::software) {
    // Should the probe below find a software GL after all, its rasteriser threads would
    // stay behind for the rest of the run; ask for none.
    if (choice == RendererChoice::automatic) setenv("LP_NUM_THREADS", "0", 0);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (renderer_ && choice == RendererChoice::automatic && gl_runs_on_processor(renderer_.get()))
      renderer_.reset();
  }
  if (!renderer_) {
    // Otherwise SDL shows the software renderer's picture through a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) throw GameError("The window cannot be drawn in: " + sdl_error());
  painter_ = std::make_unique<DrawListPainter>(renderer_.get(), true);
  // The software renderer draws straight into the window's own pixels, so a frame can start
  // from what the last one had after its unchanged first commands.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    prefix_ = std::make_unique<FramePrefix>();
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
      exposed_ = true;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
      exposed_ = true;
    } else {
      IntVec2 window;
      SDL_GetWindowSize(window_.get(), &window.x, &window.y);
      input_.feed(e, window, pixel_size());
    }
  }
  return open_;
}

bool SdlWindow::rest() {
  if (prefix_) prefix_->rest();
  return painter_->rest();
}

void SdlWindow::wait_for_event(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlWindow::present(const DrawList& list, bool whole) {
  if (!prefix_) {
    painter_->paint(list);
    SDL_RenderPresent(renderer_.get());
    return;
  }
  if (whole) prefix_->forget_painted();
  std::vector<SDL_Rect> rects;
  painter_->paint(list, prefix_.get(), SDL_GetWindowSurface(window_.get()), &rects);
  SDL_RenderFlush(renderer_.get());
  // Sending the window system only what changed saves copying the whole picture each frame.
  std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  if (rects.empty()) return;
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace engine
