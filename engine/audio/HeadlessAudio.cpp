/*
 * Makes no sound: requests are recorded as actions, and started voices are tracked against real
 * time so that playing() has an answer. A voice lives from start() until stop(), or until late()
 * finds it past its end.
 */
#include "engine/audio/HeadlessAudio.h"

#include <algorithm>

#include "platform/Time.h"

namespace engine {

void HeadlessAudio::play_once(const AudioClip& clip, Vec3 where, float volume) {
  if (!clip) return;
  record_.push_back(
      {AudioAction::PlayOnce, clip.name(), std::clamp(volume, 0.0f, 1.0f), where, false, {}});
}

VoiceId HeadlessAudio::start(const AudioClip& clip, Vec3 where, float volume, bool loop) {
  // An empty clip leaves no record and uses up no id.
  if (!clip) return {};
  const VoiceId id{next_id_++};
  // A 2 second clip started at 10 ends at 12; a looping voice ignores this time.
  voices_.push_back({id, clip.name(), loop, Time::unscaled_now() + clip.seconds()});
  record_.push_back(
      {AudioAction::Start, clip.name(), std::clamp(volume, 0.0f, 1.0f), where, loop, id});
  return id;
}

void HeadlessAudio::stop(VoiceId voice) {
  const Voice* v = find(voice);
  if (!v) return;
  // Must come before the erase, since v points into voices_.
  record_.push_back({AudioAction::Stop, v->clip, 0, {}, v->loop, voice});
  std::erase_if(voices_, [&](const Voice& x) { return x.id.value == voice.value; });
}

void HeadlessAudio::set_volume(VoiceId voice, float volume) {
  if (const Voice* v = find(voice))
    record_.push_back(
        {AudioAction::Volume, v->clip, std::clamp(volume, 0.0f, 1.0f), {}, v->loop, voice});
}

bool HeadlessAudio::playing(VoiceId voice) const { return find(voice) != nullptr; }

void HeadlessAudio::late(World&) {
  const double now = Time::unscaled_now();
  std::erase_if(voices_, [&](const Voice& v) { return !v.loop && v.ends <= now; });
}

// An empty id matches nothing. The pointer holds only until voices_ next changes.
const HeadlessAudio::Voice* HeadlessAudio::find(VoiceId voice) const {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [&](const Voice& v) { return voice && v.id.value == voice.value; });
  return it == voices_.end() ? nullptr : &*it;
}

}  // namespace engine
