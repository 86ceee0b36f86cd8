/*
 * Reads the switch from the store on each call; the setter writes before raising, so subscribers
 * run after the write.
 */
#include "newscrepts/Audio_Manager.h"

#include "newscrepts/Ppref_Manager.h"

namespace {

const std::string kSoundKey = "_SoundEnable";

}  // namespace

bool Audio_Manager::_SoundEnable() { return Ppref_Manager::GetBool(kSoundKey, true); }

void Audio_Manager::_SoundEnable(bool v) {
  if (_SoundEnable() == v) return;
  Ppref_Manager::SetBool(kSoundKey, v);
  if (_SStateChanged.has_subscribers()) _SStateChanged.raise(v);
}
