#pragma once
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace engine {

enum class AudioAction { PlayOnce, Start, Stop, Volume };

// One thing the game asked of the audio. `loop` is meaningful for Start; `voice` is empty for
// PlayOnce; Stop and Volume carry the voice's clip name.
struct AudioRecord {
  AudioAction action;
  std::string clip;
  float volume = 0;
  Vec3 position{};
  bool loop = false;
  VoiceId voice;
};

// Audio for headless runs and tests: nothing is heard, every request is recorded in order.
// A voice that does not loop ends when its clip's length of unscaled frame time has passed.
class HeadlessAudio : public AudioBackend {
 public:
  void play_once(const AudioClip& clip, Vec3 where, float volume) override;
  VoiceId start(const AudioClip& clip, Vec3 where, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void set_volume(VoiceId voice, float volume) override;
  bool playing(VoiceId voice) const override;
  void set_muted(bool muted) override { muted_ = muted; }
  bool muted() const override { return muted_; }

  void late(World& world) override;

  // Every request since the start or the last clear, oldest first.
  const std::vector<AudioRecord>& record() const { return record_; }
  void clear_record() { record_.clear(); }

 private:
  struct Voice {
    VoiceId id;
    std::string clip;
    bool loop;
    double ends;
  };
  const Voice* find(VoiceId voice) const;

  std::vector<AudioRecord> record_;
  std::vector<Voice> voices_;
  std::uint64_t next_id_ = 1;
  bool muted_ = false;
};

}  // namespace engine
