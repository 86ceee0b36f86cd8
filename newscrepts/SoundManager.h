#pragma once
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Holds the background music, on the entity "SoundManager". The first holder is kept across
// scenes and keeps playing; a later one, as in a scene loaded again, removes itself.
class SoundManager : public engine::Component {
 public:
  // The background music player, set in the scene.
  engine::Ref<engine::AudioSource> music;

  // The live music holder, or empty.
  static engine::Ref<SoundManager> instance() { return instance_; }

  void onmusic();
  void Offmusic();

 protected:
  void on_create() override;

 private:
  static inline engine::Ref<SoundManager> instance_;
};
