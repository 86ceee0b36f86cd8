#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// Encodes pictures as PNG in memory, so that the file is written by code that checks every
// write: SDL's own file stream drops the error of a write that fails on a full disk.
class PngEncoder {
 public:
  // The PNG bytes of `surface`; raises GameError with SDL's reason when it cannot be encoded.
  static std::string encode(SDL_Surface* surface);
};

}  // namespace engine
