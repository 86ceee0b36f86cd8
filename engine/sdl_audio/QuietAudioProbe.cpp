#include "engine/sdl_audio/QuietAudioProbe.h"

#if __has_include(<alsa/asoundlib.h>)
#define DECANT_QUIET_ALSA 1
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#endif

namespace engine {
namespace {

#ifdef DECANT_QUIET_ALSA
// SDL loads ALSA itself only when it looks for a card, under the soname opened here, so the
// loader hands SDL this same copy and its error handler is the one set here. Opened only
// for the probe, a muted game never maps the library at all.
struct Alsa {
  void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  decltype(&snd_lib_error_set_handler) set_handler =
      handle ? reinterpret_cast<decltype(&snd_lib_error_set_handler)>(
                   dlsym(handle, "snd_lib_error_set_handler"))
             : nullptr;
  snd_lib_error_handler_t* current =
      handle ? static_cast<snd_lib_error_handler_t*>(dlsym(handle, "snd_lib_error")) : nullptr;
  snd_lib_error_handler_t before = nullptr;
};

// One for the run: SDL keeps the library loaded after the probe, and so do we.
Alsa& alsa() {
  static Alsa a;
  return a;
}

void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}
#endif
void sdl_quiet(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

QuietAudioProbe::QuietAudioProbe() {
  SDL_LogGetOutputFunction(&sdl_output_, &sdl_data_);
  SDL_LogSetOutputFunction(sdl_quiet, nullptr);
#ifdef DECANT_QUIET_ALSA
  Alsa& a = alsa();
  if (a.current) a.before = *a.current;
  if (a.set_handler) a.set_handler(alsa_quiet);
#endif
}

QuietAudioProbe::~QuietAudioProbe() {
#ifdef DECANT_QUIET_ALSA
  if (alsa().set_handler) alsa().set_handler(alsa().before);
#endif
  SDL_LogSetOutputFunction(sdl_output_, sdl_data_);
}

}  // namespace engine
