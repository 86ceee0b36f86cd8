#pragma once
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine {

// A sound player on an entity, sounding at the entity's world position through the world's
// AudioBackend. Disabling or destroying it (or deactivating its entity) stops its sound.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}

  const AudioClip& clip() const { return clip_; }
  // A different clip stops what is sounding now.
  void set_clip(AudioClip clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1]; a sounding voice changes at once.
  void set_volume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next play.
  void set_loop(bool loop) { loop_ = loop; }
  bool play_on_enable() const { return play_on_enable_; }
  // Plays each time the source becomes active and enabled; set it before it is enabled (in a
  // scene builder or template).
  void set_play_on_enable(bool on) { play_on_enable_ = on; }

  // Plays the clip from its start, cutting off what was sounding. Nothing without a clip; a
  // source that is not active and enabled is logged and stays silent.
  void play();
  void stop();
  bool playing() const;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool play_on_enable_ = false;
  VoiceId voice_;
};

}  // namespace engine
