/*
 * Runs coroutines in steps on behalf of components. start() runs the first step at once; when an
 * awaiter parks the routine, the task notes the innermost coroutine and its wait, and resume_due()
 * continues from there once the wait is over. g_current tells the awaiters which task is being
 * stepped. Stopping only marks a task that is mid-step, and finished tasks leave the list only
 * when no step or pass is under way, so references and indexes hold while routines start and stop
 * one another.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include <algorithm>

#include "base/Errors.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

struct RoutineScheduler::Task {
  std::uint64_t id = 0;
  Routine root;
  // Only compared as an address to find a component's tasks; owner_ref tells whether the component
  // still lives.
  const Component* owner = nullptr;
  Ref<Component> owner_ref;
  // The coroutine to resume, which may be one awaited deep inside root.
  std::coroutine_handle<> leaf;
  enum class Wait { None, Frame, Seconds, UnscaledSeconds } wait = Wait::None;
  std::uint64_t earliest_frame = 0;
  double until = 0;
  bool running = false;
  bool stopped = false;
  bool over = false;
};

namespace {
RoutineScheduler::Task* g_current = nullptr;
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
  for (auto& t : tasks_) t->stopped = true;
  tasks_.clear();
}

RoutineScheduler::Task* RoutineScheduler::current() { return g_current; }

bool RoutineScheduler::current_stopped() { return g_current && g_current->stopped; }

void RoutineScheduler::park_for_frame(std::coroutine_handle<> leaf) {
  // A stopped routine still suspends but records no wait, as step() is about to end it.
  if (!g_current || g_current->stopped) return;
  g_current->leaf = leaf;
  g_current->wait = Task::Wait::Frame;
  g_current->earliest_frame = Time::frame() + 1;
}

void RoutineScheduler::park_for_seconds(std::coroutine_handle<> leaf, float seconds,
                                        bool unscaled) {
  if (!g_current || g_current->stopped) return;
  g_current->leaf = leaf;
  g_current->wait = unscaled ? Task::Wait::UnscaledSeconds : Task::Wait::Seconds;
  // Even a wait of 0 seconds lasts until a later frame.
  g_current->earliest_frame = Time::frame() + 1;
  g_current->until = (unscaled ? Time::unscaled_now() : Time::now()) + seconds;
}

std::uint64_t RoutineScheduler::start(Component& owner, Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  auto task = std::make_unique<Task>();
  task->id = ++next_id_;
  task->owner = &owner;
  task->owner_ref = make_ref(owner);
  task->root = std::move(routine);
  task->root.started_ = true;
  Task& t = *task;
  // Copied because step() may sweep the task away, leaving t dangling.
  const std::uint64_t id = t.id;
  tasks_.push_back(std::move(task));
  step(t, t.root.h_);
  return is_running(id) ? id : 0;
}

void RoutineScheduler::step(Task& task, std::coroutine_handle<> from) {
  // Saved and restored because a routine may start another during its own step.
  Task* previous = std::exchange(g_current, &task);
  task.running = true;
  task.wait = Task::Wait::None;
  ++resuming_depth_;
  from.resume();
  --resuming_depth_;
  task.running = false;
  g_current = previous;
  finish_if_over(task);
}

// Ends a task that was stopped or ran to its end. Being stopped is tested first, so a routine that
// throws after its stop ends without a logged error.
void RoutineScheduler::finish_if_over(Task& task) {
  if (task.over) return;
  if (task.stopped) {
    task.over = true;
    task.root = Routine();
  } else if (task.root.done()) {
    task.over = true;
    if (auto error = task.root.h_.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (...) {
        Log::error("A routine failed: " + describe_current_error());
      }
    }
    task.root = Routine();
  }
  // At a greater depth an outer step or pass still uses the list; the outermost one sweeps.
  if (resuming_depth_ == 0) sweep();
}

void RoutineScheduler::stop(std::uint64_t id) {
  for (auto& t : tasks_) {
    if (t->id != id || t->over) continue;
    t->stopped = true;
    // A routine that is mid-step is destroyed once its step returns; destroying the
    // frame underneath it would pull the stack away from running code.
    if (!t->running) finish_if_over(*t);
    return;
  }
}

void RoutineScheduler::stop_owned_by(const Component& owner) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (t.owner != &owner || t.over) continue;
    t.stopped = true;
    if (!t.running) {
      t.over = true;
      t.root = Routine();
    }
  }
  // A routine may stop its own component's routines, in which case the sweep is left to the end of
  // that step.
  if (resuming_depth_ == 0) sweep();
}

void RoutineScheduler::resume_due() {
  // Routines started during this pass lie beyond count and are not looked at until the next one.
  const std::size_t count = tasks_.size();
  ++resuming_depth_;
  for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (t.over || t.stopped || t.running) continue;
    // The owner is gone, so its routine must not run again.
    if (!t.owner_ref) {
      t.stopped = true;
      finish_if_over(t);
      continue;
    }
    const bool next = Time::frame() >= t.earliest_frame;
    const bool due =
        (t.wait == Task::Wait::Frame && next) ||
        (t.wait == Task::Wait::Seconds && next && Time::now() >= t.until) ||
        (t.wait == Task::Wait::UnscaledSeconds && next && Time::unscaled_now() >= t.until);
    if (due) step(t, t.leaf);
  }
  --resuming_depth_;
  sweep();
}

double RoutineScheduler::seconds_until_due() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& t : tasks_) {
    // Scaled waits are turned into real time: 2 seconds left at scale 0.5 take 4. At scale 0 they
    // never come due, so they are left out and cannot wake the caller.
    if (t->over || t->stopped) continue;
    if (t->wait == Task::Wait::Frame) return 0;
    if (t->wait == Task::Wait::UnscaledSeconds)
      soonest = std::min(soonest, t->until - Time::unscaled_now());
    else if (t->wait == Task::Wait::Seconds && Time::scale() > 0)
      soonest = std::min(soonest, (t->until - Time::now()) / Time::scale());
  }
  return std::max(0.0, soonest);
}

void RoutineScheduler::sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->over && !t->running; });
}

std::size_t RoutineScheduler::running_count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->over; }));
}

bool RoutineScheduler::is_running(std::uint64_t id) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [id](const auto& t) { return t->id == id && !t->over; });
}

std::coroutine_handle<> Routine::promise_type::FinalStep::await_suspend(Handle h) noexcept {
  // The continuation is whoever awaited this routine. Returning its handle resumes it directly,
  // still inside the same step; a root routine has none, and the no-op handle gives control back
  // to step().
  auto next = h.promise().continuation;
  // A stopped routine calls nothing more: its waiter is not resumed.
  if (!next || RoutineScheduler::current_stopped()) return std::noop_coroutine();
  return next;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> waiter) {
  // Once stopped, the awaited routine is not even begun.
  if (RoutineScheduler::current_stopped()) return std::noop_coroutine();
  routine.started_ = true;
  routine.h_.promise().continuation = waiter;
  return routine.h_;
}

void Routine::Awaiter::await_resume() const {
  // Rethrows in the waiter, so an error climbs from routine to routine until one catches it or it
  // reaches the root, where finish_if_over() logs it.
  if (routine.valid() && routine.h_.promise().error)
    std::rethrow_exception(routine.h_.promise().error);
}

bool NextFrame::await_suspend(std::coroutine_handle<> h) const {
  // With nothing stopped, this records h as the leaf; returning true suspends in either case.
  RoutineScheduler::park_for_frame(h);
  return true;
}

bool WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
  RoutineScheduler::park_for_seconds(h, seconds, false);
  return true;
}

bool WaitUnscaledSeconds::await_suspend(std::coroutine_handle<> h) const {
  RoutineScheduler::park_for_seconds(h, seconds, true);
  return true;
}

}  // namespace engine
