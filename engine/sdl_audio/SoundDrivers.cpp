#include "engine/sdl_audio/SoundDrivers.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool set(const char* value) { return value && *value; }

// The sound server's socket, where its clients look for it; a server named outright is taken
// on trust.
bool sound_server(const SoundDrivers::Variable& variable, const SoundDrivers::Exists& exists) {
  if (set(variable("PULSE_SERVER"))) return true;
  const char* runtime = variable("XDG_RUNTIME_DIR");
  const std::string home = set(runtime) ? runtime : "/run/user/" + std::to_string(getuid());
  return exists(home + "/pulse/native") || exists("/run/pulse/native");
}

// A card, or a configuration that may send sound elsewhere (to a server over the network,
// say).
bool alsa(const SoundDrivers::Variable& variable, const SoundDrivers::Exists& exists) {
  if (exists("/dev/snd") || exists("/etc/asound.conf")) return true;
  const char* home = variable("HOME");
  return set(home) && exists(std::string(home) + "/.asoundrc");
}

}  // namespace

std::optional<std::string> SoundDrivers::present(const Variable& variable, const Exists& exists) {
  if (set(variable("SDL_AUDIODRIVER"))) return std::nullopt;
  std::string drivers;
  const auto offer = [&](const char* name) {
    drivers += (drivers.empty() ? "" : ",") + std::string(name);
  };
  // In SDL's own order of preference.
  if (sound_server(variable, exists)) offer("pulseaudio");
  if (alsa(variable, exists)) offer("alsa");
  if (exists("/dev/dsp")) offer("dsp");
  return drivers;
}

std::optional<std::string> SoundDrivers::present() {
#ifdef __EMSCRIPTEN__
  // A page has one way to sound, the browser's own, and no files that tell of it.
  return std::nullopt;
#else
  return present([](const char* name) { return std::getenv(name); },
                 [](const std::string& path) {
                   std::error_code ignored;
                   return std::filesystem::exists(path, ignored);
                 });
#endif
}

}  // namespace engine
