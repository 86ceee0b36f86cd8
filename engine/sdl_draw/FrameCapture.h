#pragma once
#include <memory>
#include <string>

#include "engine/sdl_draw/SoftwareCanvas.h"
#include "platform/DrawList.h"
#include "platform/Image.h"

namespace engine {

// Screenshots of draw lists at the current screen size, through one software canvas that is
// kept (with its uploaded textures) while the screen size stays the same.
class FrameCapture {
 public:
  Image capture(const DrawList& list);
  // Raises GameError naming the path when the file cannot be written.
  void save_png(const DrawList& list, const std::string& path);

 private:
  SoftwareCanvas& canvas();
  std::unique_ptr<SoftwareCanvas> canvas_;
};

}  // namespace engine
