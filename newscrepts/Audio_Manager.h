#pragma once
#include "newscrepts/Singleton.h"
#include "platform/Event.h"

// The sound-effect switch. It lives only in the store, under "_SoundEnable" as 1 or 0, so it
// survives restarts and works whether or not an instance exists.
class Audio_Manager : public Singleton<Audio_Manager> {
 public:
  // Raised with the new value when the switch really changes.
  static inline engine::Event<bool> _SStateChanged;

  // On unless the store holds something other than 1; a fresh install reads on.
  static bool _SoundEnable();
  // Stores and announces a change; setting the value it already has does nothing.
  static void _SoundEnable(bool v);
};
