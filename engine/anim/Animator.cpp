/*
 * Plays one state at a time, each a clip found by the hash of its name, and writes its pose onto
 * the entity. play() chooses the state and shows its first pose at once; after that advance()
 * moves the time on and show_pose() samples the clip's keys.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "platform/AlphaGroup.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

int Animator::name_hash(std::string_view name) {
  // 32-bit FNV-1a: cheap, stable across runs and builds.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::on_create() { AnimatorSystem::of(world()).add(*this); }

void Animator::add_state(std::string_view name, AnimationClip clip) {
  // show_pose() skips alpha keys when the entity has no group, so one is added here.
  if (!clip.alpha_keys().empty() && !entity().get<AlphaGroup>()) entity().add<AlphaGroup>();
  const int hash = name_hash(name);
  for (State& s : states_)
    if (s.hash == hash) {
      // Replaced in place, so current_ still points at the right state if this one is playing.
      s.clip = std::move(clip);
      return;
    }
  states_.push_back({hash, std::string(name), std::move(clip)});
}

bool Animator::has_state(int hash) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const State& s) { return s.hash == hash; });
}

void Animator::play(int hash) {
  auto it =
      std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.hash == hash; });
  if (it == states_.end()) {
    Log::error("The animator on '" + entity().name() + "' has no state with hash " +
               std::to_string(hash) + "; add the state with add_state before playing it");
    return;
  }
  current_ = static_cast<int>(it - states_.begin());
  normalized_ = 0;
  // Started at this frame's time: the frame's own duration had passed before the call.
  played_frame_ = Time::frame();
  show_pose();
}

StatePlayback Animator::current_state() const {
  if (current_ < 0) return {};
  return {states_[current_].hash, normalized_};
}

// Time is counted in plays: 0.5 seconds at speed 1 on a 2 second clip adds 0.25. A negative speed
// stops at 0.
void Animator::advance(float seconds) {
  if (current_ < 0) return;
  if (played_frame_ != Time::frame())
    normalized_ = std::max(0.0f, normalized_ + seconds * speed_ / states_[current_].clip.seconds());
  show_pose();
}

void Animator::show_pose() {
  const AnimationClip& clip = states_[current_].clip;
  // At 2.3 plays a looping 2 second clip is sampled at 0.6 seconds, while one that does not loop
  // holds its end at 2.
  const float plays =
      clip.looping() ? normalized_ - std::floor(normalized_) : std::min(normalized_, 1.0f);
  const float t = plays * clip.seconds();
  Transform& tf = transform();
  if (!clip.scale_keys().empty()) tf.set_local_scale(clip.scale_keys().sample(t));
  if (!clip.alpha_keys().empty())
    if (auto group = entity().get<AlphaGroup>()) group->set_alpha(clip.alpha_keys().sample(t));
  if (!clip.offset_keys().empty()) {
    const Vec3 offset = clip.offset_keys().sample(t);
    // Takes off the previous offset before adding the new one, so movement from elsewhere
    // survives: 12 with 2 applied and 3 due becomes 13.
    tf.set_local_position(tf.local_position() - applied_offset_ + offset);
    applied_offset_ = offset;
  }
}

}  // namespace engine
