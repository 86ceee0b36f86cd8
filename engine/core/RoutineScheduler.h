#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {

class Component;

// Runs the routines of one world: starts them, parks them on their waits and resumes
// them in the frame loop.
class RoutineScheduler {
 public:
  struct Task;

  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts `routine` for `owner`; its first step runs before this returns. Returns an id
  // for stop(), or 0 when the routine ended in its first step.
  std::uint64_t start(Component& owner, Routine routine);
  // Ends one routine silently.
  void stop(std::uint64_t id);
  // Ends every routine of `owner` silently.
  void stop_owned_by(const Component& owner);
  // Resumes every routine whose wait is over.
  void resume_due();
  std::size_t running_count() const;
  // Real seconds until the soonest parked routine may resume (0 for one waiting a frame);
  // infinity when none waits.
  double seconds_until_due() const;
  bool is_running(std::uint64_t id) const;

  // The task being stepped right now, for the awaiters.
  static Task* current();
  static void park_for_frame(std::coroutine_handle<> leaf);
  static void park_for_seconds(std::coroutine_handle<> leaf, float seconds, bool unscaled);
  static bool current_stopped();

 private:
  void step(Task& task, std::coroutine_handle<> from);
  void finish_if_over(Task& task);
  void sweep();

  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t next_id_ = 0;
  int resuming_depth_ = 0;
};

}  // namespace engine
