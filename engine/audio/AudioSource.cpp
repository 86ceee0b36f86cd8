/*
 * Plays a clip through the world's audio backend, holding at most one voice, which is stopped
 * before another starts or the clip changes.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

void AudioSource::set_clip(AudioClip clip) {
  // Setting the same clip again leaves its sound running.
  if (clip == clip_) return;
  stop();
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_)
    if (auto* backend = world().system<AudioBackend>()) backend->set_volume(voice_, volume_);
}

void AudioSource::play() {
  if (!active_and_enabled()) {
    Log::info("The audio source on '" + entity().name() +
              "' is not active and enabled, so it stays silent; enable it before playing");
    return;
  }
  // Comes before the clip check, so playing with no clip still silences the old voice.
  stop();
  if (!clip_) return;
  // Installs a backend if there is none. The position is read once, at the start.
  voice_ = AudioBackend::of(world()).start(clip_, transform().position(), volume_, loop_);
}

void AudioSource::stop() {
  if (!voice_) return;
  // Asking only for an installed backend: a source being torn down with its world must not
  // install a new one.
  if (auto* backend = world().system<AudioBackend>()) backend->stop(voice_);
  voice_ = {};
}

// A voice that has ended by itself keeps its id here, so the backend is asked.
bool AudioSource::playing() const {
  if (!voice_) return false;
  auto* backend = world().system<AudioBackend>();
  return backend && backend->playing(voice_);
}

void AudioSource::on_enable() {
  if (play_on_enable_) play();
}

void AudioSource::on_disable() { stop(); }

}  // namespace engine
