#pragma once
#include <SDL.h>

#include "engine/audio/VoiceMixer.h"
#include "engine/sdl_audio/SdlClipCache.h"
#include "platform/AudioBackend.h"

namespace engine {

// Sound on SDL's audio device, mixed by our own mixer. Without a usable device the game runs
// silent, with no device, after saying so once in the log. Made muted, it opens the device
// only once it is unmuted; nothing asked for before then is heard. Position is not heard:
// the board is flat and every sound plays at the camera.
class SdlAudio : public AudioBackend {
 public:
  explicit SdlAudio(bool muted = false);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when a device is open (SDL's dummy one too, when the environment asks for it).
  bool open() const { return device_ != 0; }

  void play_once(const AudioClip& clip, Vec3 where, float volume) override;
  VoiceId start(const AudioClip& clip, Vec3 where, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void set_volume(VoiceId voice, float volume) override;
  bool playing(VoiceId voice) const override;
  void set_muted(bool muted) override;
  bool muted() const override { return muted_; }

  void late(World& world) override;

 private:
  // The mixer's fixed output; SDL converts it for the device when the device differs.
  static constexpr int kRate = 44100;
  static constexpr int kOutputs = 2;

  // Holds the device's thread off the mixer while the game changes its voices; with no
  // device there is no thread to hold off.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
      if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
      if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  static void fill(void* self, Uint8* stream, int bytes);
  SDL_AudioDeviceID open_on_current_driver();
  void open_device();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  bool muted_ = false;
  VoiceMixer mixer_{kOutputs};
  SdlClipCache clips_{kRate, kOutputs};
};

}  // namespace engine
