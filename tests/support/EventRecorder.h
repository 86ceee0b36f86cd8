#pragma once
#include <tuple>
#include <vector>

#include "platform/Event.h"

namespace testing_support {

// Subscribes to an event for as long as it lives and keeps every raise's arguments.
template <class... Args>
class EventRecorder {
 public:
  explicit EventRecorder(engine::Event<Args...>& event)
      : subscription_(event.subscribe([this](Args... a) { calls.emplace_back(a...); })) {}

  std::size_t count() const { return calls.size(); }
  std::vector<std::tuple<Args...>> calls;

 private:
  engine::Subscription subscription_;
};

}  // namespace testing_support
