#pragma once
#include <string>
#include <string_view>

#include "platform/System.h"

namespace engine {

class World;

// Hands web addresses to the system (browser or store application). Only https:// addresses
// are opened; anything else is refused with a log line, so a bad setting can never launch a
// local file or a script. Failures of the system itself are not reported to the game.
class UrlOpener : public System {
 public:
  // The world's opener; a headless recorder is added when none was installed.
  static UrlOpener& of(World& world);

  // Opens `address` when it is a well-formed https:// address; otherwise logs and refuses.
  void open(std::string_view address);
  // True for an https:// address with a host and no spaces or control characters.
  static bool acceptable(std::string_view address);

 protected:
  // Passes an accepted address on to the system.
  virtual void launch(const std::string& address) = 0;
};

}  // namespace engine
