#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// Work spread over frames, written as a C++ coroutine:
//
//   Routine fade() { while (alpha > 0) { alpha -= Time::delta(); co_await next_frame(); } }
//
// A routine does nothing until it is run on a component (Component::run) or awaited by
// another routine, and it runs once. Its first step runs inside the call that starts it.
// Awaiting another routine starts that one at once and resumes the waiter the moment it
// ends; an error thrown inside ends the routine and every routine waiting on it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalStep {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalStep final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  // False for a default-made (absent) routine.
  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return h_ && h_.done(); }
  // True once the routine has taken its first step.
  bool started() const { return started_; }

  struct Awaiter {
    Routine& routine;
    bool await_ready() const { return !routine.valid() || routine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;
  };
  Awaiter operator co_await() & { return {*this}; }
  Awaiter operator co_await() && { return {*this}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }

  Handle h_;
  bool started_ = false;
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Waits until at least `seconds` of scaled game time have passed (and at least one frame).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Waits until at least `seconds` of unscaled (real frame) time have passed: for interface
// work that must go on while the game clock is stopped.
struct WaitUnscaledSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

inline NextFrame next_frame() { return {}; }
inline WaitSeconds wait_seconds(float seconds) { return {seconds}; }
inline WaitUnscaledSeconds wait_unscaled_seconds(float seconds) { return {seconds}; }

}  // namespace engine
