/*
 * Ties clip names to their synthesiser functions in one table, which make_sound searches in order.
 * Nothing made is kept here, so each call synthesises again.
 */
#include "content/sound/SoundCatalogue.h"

#include "base/Errors.h"
#include "content/sound/EffectSounds.h"
#include "content/sound/MusicLoop.h"

namespace content {

const std::vector<SoundEntry>& sound_catalogue() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<SoundEntry> all = {
      {"lift", false, lift_sound},     {"put_down", false, put_down_sound},
      {"pour", true, pour_sound},      {"win", false, win_sound},
      {"click", false, click_sound},   {"music", true, music_loop},
      {"refuse", false, refuse_sound},
  };
  return all;
}

engine::SoundSamples make_sound(std::string_view name) {
  for (const SoundEntry& entry : sound_catalogue()) {
    if (entry.name == name) return entry.make();
  }
  throw engine::KeyNotFound("no synthesised clip is named \"" + std::string(name) + "\"");
}

}  // namespace content
