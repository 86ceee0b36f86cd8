/*
 * Starts the requested SDL subsystems and then the font library, and stops them in the reverse
 * order.
 */
#include "engine/sdl_draw/SdlLibrary.h"

#include <SDL_ttf.h>

#include "base/Errors.h"
#include "engine/sdl_draw/SdlHandles.h"

namespace engine {

SdlLibrary::SdlLibrary(Uint32 subsystems) : subsystems_(subsystems) {
  if (subsystems_ != 0 && SDL_InitSubSystem(subsystems_) != 0)
    throw GameError("SDL could not start: " + sdl_error());
  if (TTF_Init() != 0) {
    // The reason is copied before anything else calls SDL. The subsystems are stopped by hand, as
    // a constructor that throws never has its destructor run.
    const std::string reason = sdl_error();
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
    throw GameError("The font library could not start: " + reason);
  }
}

SdlLibrary::~SdlLibrary() {
  TTF_Quit();
  if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine
