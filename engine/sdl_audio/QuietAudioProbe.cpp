#include "engine/sdl_audio/QuietAudioProbe.h"

#if __has_include(<alsa/asoundlib.h>)
#define DECANT_QUIET_ALSA 1
#include <alsa/asoundlib.h>
#endif

namespace engine {
namespace {

#ifdef DECANT_QUIET_ALSA
// SDL loads ALSA at run time, but the soname is the one we link, so the loader hands SDL
// this same copy of the library and its error handler is the one set here.
snd_lib_error_handler_t alsa_before = nullptr;

void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}
#endif
void sdl_quiet(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

QuietAudioProbe::QuietAudioProbe() {
  SDL_LogGetOutputFunction(&sdl_output_, &sdl_data_);
  SDL_LogSetOutputFunction(sdl_quiet, nullptr);
#ifdef DECANT_QUIET_ALSA
  alsa_before = snd_lib_error;
  snd_lib_error_set_handler(alsa_quiet);
#endif
}

QuietAudioProbe::~QuietAudioProbe() {
#ifdef DECANT_QUIET_ALSA
  snd_lib_error_set_handler(alsa_before);
#endif
  SDL_LogSetOutputFunction(sdl_output_, sdl_data_);
}

}  // namespace engine
