#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Which of SDL's sound drivers have something to talk to on this machine. Each one SDL tries
// loads its client library, and a sound server's client brings some twenty more that stay
// mapped after it finds no server: on a machine with no sound at all that is 3 MB for
// nothing. So only the drivers whose server or device is there are offered.
class SoundDrivers {
 public:
  using Variable = std::function<const char*(const char*)>;
  using Exists = std::function<bool(const std::string&)>;

  // SDL's driver list for the sound found ("pulseaudio,alsa", say), "" when there is none,
  // or nothing when the environment names the drivers itself (SDL_AUDIODRIVER), which SDL
  // then follows as it is.
  static std::optional<std::string> present(const Variable& variable, const Exists& exists);
  // The same, on this machine; in a browser, always SDL's own choice.
  static std::optional<std::string> present();
};

}  // namespace engine
