/*
 * Draws lists into a surface in memory through a software renderer and hands the result out as an
 * Image or a PNG file. Painting ends with a flush, so reading and saving take the surface's bytes
 * as they lie, without going through the renderer.
 */
#include "engine/sdl_draw/SoftwareCanvas.h"

#include <cstring>

#include "base/Errors.h"
#include "base/WholeFile.h"
#include "engine/sdl_draw/PngEncoder.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas(int width, int height) : library_(0) {
  if (width <= 0 || height <= 0)
    throw GameError("A canvas of " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels cannot be drawn");
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface_) throw GameError("No offscreen picture could be made: " + sdl_error());
  // The renderer draws straight into surface_, which must outlive it: members are destroyed in
  // reverse order, so the painter goes first, then the renderer, then the surface.
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw GameError("No software renderer could be made: " + sdl_error());
  painter_ = std::make_unique<DrawListPainter>(renderer_.get());
}

void SoftwareCanvas::paint(const DrawList& list) {
  painter_->paint(list, nullptr, surface_.get());
  // SDL queues drawing; the surface holds the picture only once the queue has run.
  SDL_RenderFlush(renderer_.get());
}

Image SoftwareCanvas::pixels() const {
  Image out(surface_->w, surface_->h);
  const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
  // Rows are copied one by one because SDL may pad them: the source advances by pitch, but only
  // width * 4 bytes are taken.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixel(0, y), src + static_cast<std::size_t>(y) * surface_->pitch,
                static_cast<std::size_t>(out.width) * 4);
  return out;
}

void SoftwareCanvas::save_png(const std::string& path) const {
  const std::string png = PngEncoder::encode(surface_.get());
  try {
    WholeFile::write(path, png);
  } catch (const FileError& e) {
    throw GameError("The screenshot " + path + " could not be written: " + e.reason());
  }
}

}  // namespace engine
