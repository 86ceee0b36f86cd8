/*
 * Feeds SoundDrivers::present with made-up machines and compares the driver list it returns. The
 * environment and the file system come in as two functions, so the outcome does not depend on the
 * computer running the test.
 */
#include "engine/sdl_audio/SoundDrivers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using engine::SoundDrivers;

namespace {

struct Machine {
  const char* what;
  std::map<std::string, std::string> variables;
  std::set<std::string> paths;
  // An empty string means no driver was found; no value at all means the environment has already
  // chosen, and the choice is left to it.
  std::optional<std::string> drivers;
};

TEST(SoundDrivers, OnlyTheDriversWithSomethingToTalkToAreOffered) {
  // Order counts when several drivers fit: the sound server comes before the card. A server named
  // by PULSE_SERVER is offered without any path being present.
  const Machine machines[] = {
      {"no sound at all", {{"XDG_RUNTIME_DIR", "/run/user/7"}, {"HOME", "/home/p"}}, {}, ""},
      {"a sound server and a card",
       {{"XDG_RUNTIME_DIR", "/run/user/7"}},
       {"/run/user/7/pulse/native", "/dev/snd"},
       "pulseaudio,alsa"},
      {"a server named outright", {{"PULSE_SERVER", "tcp:box"}}, {}, "pulseaudio"},
      {"a system-wide server", {}, {"/run/pulse/native"}, "pulseaudio"},
      {"a card only", {}, {"/dev/snd"}, "alsa"},
      {"an ALSA configuration of the player's",
       {{"HOME", "/home/p"}},
       {"/home/p/.asoundrc"},
       "alsa"},
      {"an old sound device", {}, {"/dev/dsp"}, "dsp"},
      {"another user's server is not ours",
       {{"XDG_RUNTIME_DIR", "/run/user/7"}},
       {"/run/user/8/pulse/native"},
       ""},
      {"drivers named by the environment",
       {{"SDL_AUDIODRIVER", "dummy"}},
       {"/dev/snd"},
       std::nullopt},
      {"an empty choice is no choice", {{"SDL_AUDIODRIVER", ""}}, {"/dev/snd"}, "alsa"},
  };
  for (const Machine& m : machines) {
    const auto variable = [&](const char* name) -> const char* {
      auto it = m.variables.find(name);
      // An unset variable gives null, as getenv does, which keeps it apart from one set to an
      // empty string.
      return it == m.variables.end() ? nullptr : it->second.c_str();
    };
    // Only paths listed word for word exist; a parent folder is not implied.
    const auto exists = [&](const std::string& path) { return m.paths.count(path) > 0; };
    EXPECT_EQ(SoundDrivers::present(variable, exists), m.drivers) << m.what;
  }
}

}  // namespace
