#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/SoundSamples.h"

namespace content {

// One clip the game can play: its name, whether it is meant to repeat, and its synthesiser.
struct SoundEntry {
  std::string name;
  bool loops;
  engine::SoundSamples (*make)();
};

// Every synthesised clip: "lift", "put_down", "pour", "win", "click", "music".
const std::vector<SoundEntry>& sound_catalogue();

// Synthesises the clip of that name; an unknown name raises engine::KeyNotFound naming it.
engine::SoundSamples make_sound(std::string_view name);

}  // namespace content
