#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "platform/Log.h"

namespace engine {

// Unsubscribes when it goes out of scope; safe even if the event died first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  ~Subscription() { reset(); }

  // Unsubscribes now (does nothing if already done).
  void reset() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// A list of handlers. Handlers may subscribe or unsubscribe while it is being raised; a
// handler that throws is logged and the others still run.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler; it stays until the returned subscription is reset or destroyed.
  [[nodiscard]] Subscription subscribe(Handler handler) {
    const std::uint64_t id = ++state_->next_id;
    state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock())
        std::erase_if(s->handlers, [id](const Entry& e) { return e.id == id; });
    });
  }

  bool has_subscribers() const { return !state_->handlers.empty(); }
  std::size_t subscriber_count() const { return state_->handlers.size(); }

  // Calls every handler subscribed at the moment of the call, unless it has left since.
  void raise(Args... args) {
    const auto snapshot = state_->handlers;
    for (const Entry& e : snapshot) {
      const bool still_there = std::any_of(state_->handlers.begin(), state_->handlers.end(),
                                           [&](const Entry& x) { return x.id == e.id; });
      if (!still_there) continue;
      try {
        (*e.handler)(args...);
      } catch (...) {
        Log::error("An event handler failed: " + describe_current_error());
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::uint64_t next_id = 0;
    std::vector<Entry> handlers;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
