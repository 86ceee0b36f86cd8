#include "engine/sdl_draw/PngEncoder.h"

#include <SDL_image.h>

#include "base/Errors.h"
#include "engine/sdl_draw/SdlHandles.h"

#ifndef DECANT_IMAGE_LINKED
#include <dlfcn.h>
#endif

namespace engine {
namespace {

using SavePng = decltype(&IMG_SavePNG_RW);

#ifdef DECANT_IMAGE_LINKED
// Our own static build of the library carries nothing but PNG, so it is linked in.
SavePng save_png() { return IMG_SavePNG_RW; }
#else
constexpr const char* kSoname = "libSDL2_image-2.0.so.0";

// Only screenshots need the image library, and it brings the codecs of every format it
// reads: loaded on the first picture saved, it weighs nothing on a game that saves none.
SavePng open_save_png() {
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  const char* why = handle ? nullptr : dlerror();
  auto save = handle ? reinterpret_cast<SavePng>(dlsym(handle, "IMG_SavePNG_RW")) : nullptr;
  if (!save)
    throw GameError(std::string("The picture could not be encoded as PNG: ") + kSoname +
                    (why ? std::string(" cannot be loaded (") + why + ")" : " has no PNG writer") +
                    "; it comes with the package libsdl2-image-2.0-0");
  return save;
}

SavePng save_png() {
  static const SavePng save = open_save_png();
  return save;
}
#endif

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
  const SavePng save = save_png();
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
  if (save(surface, stream, 1) != 0)
    throw GameError("The picture could not be encoded as PNG: " + sdl_error());
  return bytes;
}

}  // namespace engine
