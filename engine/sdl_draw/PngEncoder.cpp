#include "engine/sdl_draw/PngEncoder.h"

#include <SDL_image.h>

#include "base/Errors.h"
#include "engine/sdl_draw/SdlHandles.h"

namespace engine {
namespace {

std::string& bytes_of(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

Sint64 size(SDL_RWops* stream) { return static_cast<Sint64>(bytes_of(stream).size()); }

// The encoder only appends; asking where it is gets the end.
Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return size(stream);
  return SDL_SetError("a PNG being encoded cannot be rewound");
}

size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  bytes_of(stream).append(static_cast<const char*>(data), size * count);
  return count;
}

int close(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

std::string PngEncoder::encode(SDL_Surface* surface) {
  std::string bytes;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) throw GameError("No memory for a PNG: " + sdl_error());
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = size;
  stream->seek = seek;
  stream->read = read;
  stream->write = write;
  stream->close = close;
  // The last argument hands the stream over: it is closed, and freed, on every path.
  if (IMG_SavePNG_RW(surface, stream, 1) != 0)
    throw GameError("The picture could not be encoded as PNG: " + sdl_error());
  return bytes;
}

}  // namespace engine
