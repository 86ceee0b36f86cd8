/*
 * Both captures go through one shared canvas and paint the list on it before reading the pixels
 * out.
 */
#include "engine/sdl_draw/FrameCapture.h"

#include "platform/Screen.h"

namespace engine {

SoftwareCanvas& FrameCapture::canvas() {
  // A changed screen size replaces the canvas, which ends any reference returned earlier.
  if (!canvas_ || canvas_->width() != Screen::width() || canvas_->height() != Screen::height())
    canvas_ = std::make_unique<SoftwareCanvas>(Screen::width(), Screen::height());
  return *canvas_;
}

Image FrameCapture::capture(const DrawList& list) {
  SoftwareCanvas& c = canvas();
  c.paint(list);
  return c.pixels();
}

void FrameCapture::save_png(const DrawList& list, const std::string& path) {
  SoftwareCanvas& c = canvas();
  c.paint(list);
  c.save_png(path);
}

}  // namespace engine
