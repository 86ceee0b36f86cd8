/*
 * Fills a table of mixer function pointers once per run and hands out its address. An Emscripten
 * build takes the linked functions directly; elsewhere dlopen and dlsym find them at run time, and
 * one missing symbol fails the whole load. The outcome stays in function-local statics, so a
 * failed load is not tried again.
 */
#include "engine/sdl_audio/MixerLibrary.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <optional>
#include <string>
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// A page links the mixer into the program itself.
const MixerLibrary* load() {
  // Values are matched by position, so they must follow the struct's field order.
  static const MixerLibrary linked{Mix_OpenAudioDevice,  Mix_CloseAudio,  Mix_AllocateChannels,
                                   Mix_PlayChannelTimed, Mix_HaltChannel, Mix_Volume,
                                   Mix_MasterVolume,     Mix_Playing,     Mix_GetChunk,
                                   Mix_QuickLoad_RAW,    Mix_FreeChunk};
  return &linked;
}
#else
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

// F is deduced from the field passed in, so the cast always yields that field's own pointer type.
template <typename F>
bool find(void* handle, const char* symbol, F& into) {
  into = reinterpret_cast<F>(dlsym(handle, symbol));
  if (!into)
    SDL_SetError("%s has no %s; the package libsdl2-mixer-2.0-0 may be damaged", kSoname, symbol);
  return into != nullptr;
}

std::optional<MixerLibrary> open() {
  // Never closed: chunks and the mixer's thread live until the end of the run.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror() clears its message once read, so it is called a single time and the result kept.
    const char* why = dlerror();
    SDL_SetError("%s cannot be loaded (%s); it comes with the package libsdl2-mixer-2.0-0", kSoname,
                 why ? why : "no reason given");
    return std::nullopt;
  }
  MixerLibrary m{};
  // The chain stops at the first missing symbol, so the SDL error names that one.
  if (!find(handle, "Mix_OpenAudioDevice", m.open_audio_device) ||
      !find(handle, "Mix_CloseAudio", m.close_audio) ||
      !find(handle, "Mix_AllocateChannels", m.allocate_channels) ||
      !find(handle, "Mix_PlayChannelTimed", m.play_channel_timed) ||
      !find(handle, "Mix_HaltChannel", m.halt_channel) || !find(handle, "Mix_Volume", m.volume) ||
      !find(handle, "Mix_MasterVolume", m.master_volume) ||
      !find(handle, "Mix_Playing", m.playing) || !find(handle, "Mix_GetChunk", m.get_chunk) ||
      !find(handle, "Mix_QuickLoad_RAW", m.quick_load_raw) ||
      !find(handle, "Mix_FreeChunk", m.free_chunk))
    return std::nullopt;
  return m;
}

const MixerLibrary* load() {
  static const std::optional<MixerLibrary> loaded = open();
  // Must come right after `loaded`: it copies the reason open() left in SDL's error before another
  // SDL call can replace it.
  static const std::string failure = loaded ? "" : SDL_GetError();
  // Every later caller hears why, not whatever SDL failed at since.
  if (!loaded) SDL_SetError("%s", failure.c_str());
  return loaded ? &*loaded : nullptr;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::get() { return load(); }

}  // namespace engine
