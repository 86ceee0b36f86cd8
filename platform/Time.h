#pragma once
#include <cstdint>

namespace engine {

// The frame clock of the running world. Game code reads it from anywhere, as routines
// built by static factories must read the frame time afresh at every step.
class Time {
 public:
  // Scaled duration of the current frame, in seconds.
  static float delta();
  // Unscaled duration of the current frame, in seconds.
  static float unscaled_delta();
  // Scaled seconds since the world started.
  static double now();
  // Unscaled seconds since the world started.
  static double unscaled_now();
  // Frames stepped so far.
  static std::uint64_t frame();
  static float scale();
  // 0 stops game time (pause); routines waiting on seconds then wait too.
  static void set_scale(float scale);
  static int target_frame_rate();
  static void set_target_frame_rate(int fps);
};

// The state behind Time; one per World.
struct Clock {
  float delta = 0;
  float unscaled_delta = 0;
  double now = 0;
  double unscaled_now = 0;
  std::uint64_t frame = 0;
  float scale = 1;
  int target_frame_rate = 60;
  // A frame longer than this is clamped, so a stall never makes a routine jump.
  float max_delta = 1.0f / 10.0f;

  void advance(float unscaled_seconds);
  static Clock* current();
  static void set_current(Clock* clock);
};

}  // namespace engine
