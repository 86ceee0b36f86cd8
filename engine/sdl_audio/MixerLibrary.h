#pragma once
#include <SDL_mixer.h>

namespace engine {

// The few mixer functions the game calls, found when sound is first wanted. A game that
// starts muted never loads the mixer nor the codecs and sound servers it brings along,
// some forty libraries and megabytes of memory.
struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) open_audio_device;
  decltype(&Mix_CloseAudio) close_audio;
  decltype(&Mix_AllocateChannels) allocate_channels;
  decltype(&Mix_PlayChannelTimed) play_channel_timed;
  decltype(&Mix_HaltChannel) halt_channel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_MasterVolume) master_volume;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_GetChunk) get_chunk;
  decltype(&Mix_QuickLoad_RAW) quick_load_raw;
  decltype(&Mix_FreeChunk) free_chunk;

  // The loaded library, or nullptr with the reason in SDL_GetError(). Loaded on the first
  // call and kept for the rest of the run.
  static const MixerLibrary* get();
};

}  // namespace engine
