/*
 * Keeps scaled and unscaled time and serves both through one current clock. Until a clock is set,
 * or after it is set to null, a built-in one answers, so the queries always have a source.
 */
#include "platform/Time.h"

#include <algorithm>

namespace engine {
namespace {

Clock& fallback() {
  static Clock c;
  return c;
}
Clock* g_current = nullptr;

Clock& clock() { return g_current ? *g_current : fallback(); }

}  // namespace

Clock* Clock::current() { return g_current; }
void Clock::set_current(Clock* c) { g_current = c; }

void Clock::advance(float unscaled_seconds) {
  // The clamp comes before all else: with max_delta 0.1 and scale 0.5, a stall of 2 seconds moves
  // unscaled_now by 0.1 and now by 0.05.
  unscaled_delta = std::clamp(unscaled_seconds, 0.0f, max_delta);
  delta = unscaled_delta * scale;
  unscaled_now += unscaled_delta;
  now += delta;
  ++frame;
}

float Time::delta() { return clock().delta; }
float Time::unscaled_delta() { return clock().unscaled_delta; }
double Time::now() { return clock().now; }
double Time::unscaled_now() { return clock().unscaled_now; }
std::uint64_t Time::frame() { return clock().frame; }
float Time::scale() { return clock().scale; }
// Scale 0 freezes now() while unscaled_now() runs on.
void Time::set_scale(float s) { clock().scale = std::max(0.0f, s); }
int Time::target_frame_rate() { return clock().target_frame_rate; }
void Time::set_target_frame_rate(int fps) { clock().target_frame_rate = fps; }

}  // namespace engine
