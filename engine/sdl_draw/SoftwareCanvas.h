#pragma once
#include <memory>
#include <string>

#include "engine/sdl_draw/DrawListPainter.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/SdlLibrary.h"
#include "platform/DrawList.h"
#include "platform/Image.h"

namespace engine {

// An offscreen picture drawn by SDL's software renderer: no window or display is needed,
// and the result is the same on every machine, which makes it fit for screenshots and
// pixel checks.
class SoftwareCanvas {
 public:
  // Raises GameError with SDL's reason when the canvas cannot be made.
  SoftwareCanvas(int width, int height);

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  void paint(const DrawList& list);
  // What the canvas shows, straight RGBA.
  Image pixels() const;
  // Writes the canvas as a PNG, whole or not at all; raises GameError naming the path and
  // the reason when it cannot.
  void save_png(const std::string& path) const;

 private:
  SdlLibrary library_;
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<DrawListPainter> painter_;
};

}  // namespace engine
