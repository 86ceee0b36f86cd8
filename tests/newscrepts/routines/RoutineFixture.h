#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace routines_test {

struct Host : engine::Component {};

// What a routine reported and when: every value with its frame, and the end callback.
struct Recorder {
  std::vector<float> reports;
  std::vector<std::uint64_t> report_frames;
  int finished = 0;
  std::uint64_t finished_frame = 0;
  std::size_t reports_at_finish = 0;

  std::function<void(float)> report() {
    return [this](float v) {
      reports.push_back(v);
      report_frames.push_back(engine::Time::frame());
    };
  }
  std::function<void()> finish() {
    return [this] {
      ++finished;
      finished_frame = engine::Time::frame();
      reports_at_finish = reports.size();
    };
  }
  // The end callback came once, right after the last report and in the same step.
  bool ended_with_last_report() const {
    return finished == 1 && !reports.empty() && reports_at_finish == reports.size() &&
           report_frames.back() == finished_frame;
  }
};

class RoutineFixture : public ::testing::Test {
 protected:
  // Declared before the world, so it outlives every routine that reports into it.
  Recorder rec;
  engine::World world;
  engine::Entity& host_entity = world.create("host");
  Host& host = host_entity.add<Host>();

  void frames(int n, float dt = 1 / 60.f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  // Steps until `done` holds, at most `limit` frames; returns the frames stepped.
  int frames_until(const std::function<bool()>& done, int limit, float dt = 1 / 60.f) {
    int n = 0;
    while (!done() && n < limit) {
      world.step(dt);
      ++n;
    }
    return n;
  }
};

}  // namespace routines_test
