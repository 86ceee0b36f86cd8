#include "platform/TweenSystem.h"

#include <algorithm>

#include "base/Errors.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace engine {
namespace {

// Frame times summed in floating point can fall a hair short of a duration that the frames
// really covered; a hair short counts as the end.
constexpr double kEndSlack = 1e-6;

}  // namespace

TweenSystem& TweenSystem::of(World& world) {
  if (auto* s = world.system<TweenSystem>()) return *s;
  return world.add_system(std::make_unique<TweenSystem>());
}

TweenId TweenSystem::start(const Tween& tween) {
  Entity* target = tween.target().get();
  if (!target) return {};
  auto r = std::make_unique<Running>(Running{TweenId{next_id_++}, tween, {}, Time::frame()});
  if (tween.begin()) {
    try {
      r->apply = tween.begin()(*target);
    } catch (...) {
      Log::error("Starting a tween on '" + target->name() +
                 "' failed: " + describe_current_error());
      return {};
    }
  }
  const TweenId id = r->id;
  running_.push_back(std::move(r));
  return id;
}

void TweenSystem::stop(TweenId id) {
  for (auto& r : running_)
    if (r->id.value == id.value) r->over = true;
}

bool TweenSystem::running(TweenId id) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](const auto& r) { return r->id.value == id.value && !r->over; });
}

std::size_t TweenSystem::running_count() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->over; }));
}

double TweenSystem::seconds_until_due() const {
  return running_count() > 0 ? 0.0 : System::seconds_until_due();
}

void TweenSystem::late(World&) {
  // Completions may start or stop tweens; new ones wait for the next frame, stopped ones are
  // only marked, so this walk never sees the list move under it.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (!running_[i]->over) advance(*running_[i]);
  std::erase_if(running_, [](const auto& r) { return r->over; });
}

void TweenSystem::advance(Running& r) {
  Entity* target = r.tween.target().get();
  if (!target) {
    r.over = true;
    return;
  }
  if (r.start_frame != Time::frame())
    r.elapsed += r.tween.uses_unscaled_time() ? Time::unscaled_delta() : Time::delta();
  const double length = r.tween.seconds();
  const bool finished = r.elapsed + kEndSlack >= length;
  const float linear = finished ? 1.0f : static_cast<float>(r.elapsed / length);
  try {
    if (r.apply) r.apply(*target, finished ? 1.0f : r.tween.curve()(linear));
    if (finished) {
      r.over = true;
      if (r.tween.completion()) r.tween.completion()();
    }
  } catch (...) {
    r.over = true;
    Log::error("A tween on '" + target->name() + "' failed: " + describe_current_error());
  }
}

}  // namespace engine
