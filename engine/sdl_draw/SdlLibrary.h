#pragma once
#include <SDL.h>

namespace engine {

// Holds SDL's subsystems and the font library for as long as it lives. Both count their
// users, so canvases and windows can each hold one.
class SdlLibrary {
 public:
  // `subsystems` are SDL_INIT_* flags; 0 starts none (an offscreen canvas needs none).
  // Raises GameError with SDL's reason when a part cannot start.
  explicit SdlLibrary(Uint32 subsystems);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  Uint32 subsystems_;
};

}  // namespace engine
