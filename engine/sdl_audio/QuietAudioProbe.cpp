#include "engine/sdl_audio/QuietAudioProbe.h"

#include <alsa/asoundlib.h>

namespace engine {
namespace {

// SDL loads ALSA at run time, but the soname is the one we link, so the loader hands SDL
// this same copy of the library and its error handler is the one set here.
snd_lib_error_handler_t alsa_before = nullptr;

void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}
void sdl_quiet(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

QuietAudioProbe::QuietAudioProbe() {
  SDL_LogGetOutputFunction(&sdl_output_, &sdl_data_);
  SDL_LogSetOutputFunction(sdl_quiet, nullptr);
  alsa_before = snd_lib_error;
  snd_lib_error_set_handler(alsa_quiet);
}

QuietAudioProbe::~QuietAudioProbe() {
  snd_lib_error_set_handler(alsa_before);
  SDL_LogSetOutputFunction(sdl_output_, sdl_data_);
}

}  // namespace engine
