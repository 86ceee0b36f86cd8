#pragma once
#include <cstdint>

#include "platform/AudioClip.h"
#include "platform/System.h"
#include "platform/Vec3.h"

namespace engine {

class World;

// One sound started by an audio source, for stopping it or changing its volume.
struct VoiceId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// Where sounds go: the desktop mixer, or a recorder in headless runs and tests. Volumes are
// in [0, 1]; an absent clip plays nothing. A world has one backend, added as a System.
class AudioBackend : public System {
 public:
  // The world's backend; a headless recorder is added when none was installed.
  static AudioBackend& of(World& world);

  // Plays a clip once at a world point; nobody can stop it.
  virtual void play_once(const AudioClip& clip, Vec3 where, float volume) = 0;
  // Starts a voice at a world point; an empty id when nothing started.
  virtual VoiceId start(const AudioClip& clip, Vec3 where, float volume, bool loop) = 0;
  // Stops a voice; an ended or unknown voice is ignored.
  virtual void stop(VoiceId voice) = 0;
  // Changes a sounding voice's volume.
  virtual void set_volume(VoiceId voice, float volume) = 0;
  // True while the voice sounds: until stopped, or until its clip ends when not looping.
  virtual bool playing(VoiceId voice) const = 0;

  // Silences everything (the --mute switch); the game goes on exactly as if it were heard.
  virtual void set_muted(bool muted) = 0;
  virtual bool muted() const = 0;
};

}  // namespace engine
