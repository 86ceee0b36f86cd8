#pragma once
#include <cstdint>
#include <vector>

#include "engine/sdl_audio/MixerLibrary.h"
#include "engine/sdl_audio/SdlClipCache.h"
#include "platform/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer. Without a usable device the mixer is opened on SDL's dummy
// driver, and the game runs silent after saying so once in the log. Made muted, it opens
// the device only once it is unmuted; nothing asked for before then is heard. Position is not
// heard: the board is flat and every sound plays at the camera.
class SdlAudio : public AudioBackend {
 public:
  explicit SdlAudio(bool muted = false);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when the mixer is open (on a device or on the dummy driver).
  bool open() const { return open_; }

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

  // The channel now playing `voice`, or -1 once another sound has taken the channel.
  int channel_of(VoiceId voice) const;
  int play(const AudioClip& clip, float volume, bool loop, std::uint64_t owner);
  void open_device();

  const MixerLibrary* mix_ = nullptr;  // found when the device is first opened
  bool open_ = false;
  bool tried_ = false;
  bool muted_ = false;
  SdlClipCache clips_{kRate, kOutputs};
  // Which voice each mixer channel was last given to (0: a one-shot or nobody).
  std::vector<std::uint64_t> owners_;
  std::uint64_t next_id_ = 1;
};

}  // namespace engine
