#include "engine/sdl_audio/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/Log.h"

namespace engine {

void SdlUrlOpener::launch(const std::string& address) {
  // Success only means the handler started; whether a page opened is the system's business.
  if (SDL_OpenURL(address.c_str()) != 0)
    Log::error("Could not open \"" + address + "\": " + SDL_GetError());
}

}  // namespace engine
