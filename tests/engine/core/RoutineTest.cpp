/*
 * Runs small coroutines on a component and checks in which frame each of their steps happens.
 * Routines write to a shared trace, and frames moves the world on by sixtieths of a second, so the
 * trace shows what ran and when. Starting runs the first step inside run itself; later steps come
 * from the world's step. The other tests end routines early by stopping, deactivation, destruction
 * or an error, and check that nothing more is traced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

struct Host : Component {};

class Routines : public ::testing::Test {
 protected:
  World world;
  Entity& entity = world.create("host");
  Host& host = entity.add<Host>();
  std::vector<std::string> trace;

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1 / 60.f);
  }
  // The tag is taken by value, so the coroutine keeps its own copy across waits. With 2 steps it
  // traces 0 at the start, 1 after one frame and the end after two.
  Routine ticker(std::string tag, int steps) {
    for (int i = 0; i < steps; ++i) {
      trace.push_back(tag + std::to_string(i));
      co_await next_frame();
    }
    trace.push_back(tag + ".end");
  }
};

}  // namespace

TEST_F(Routines, FirstStepRunsInsideTheStartCallAndAFrameWaitResumesNextFrame) {
  host.run(ticker("t", 2));
  EXPECT_EQ(trace, (std::vector<std::string>{"t0"}));
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"t0", "t1"}));
  frames(1);
  EXPECT_EQ(trace.back(), "t.end");
  EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST_F(Routines, NothingHappensUntilARoutineIsRun) {
  // Calling the coroutine only creates it, suspended before its first line; it takes its first
  // step once it is handed to run.
  Routine r = ticker("t", 1);
  frames(3);
  EXPECT_TRUE(trace.empty());
  host.run(std::move(r));
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(Routines, SecondsWaitUsesScaledTimeAndStopsWhilePaused) {
  // Held in a named variable because a coroutine lambda reaches its captures through the lambda
  // object, which must live as long as the routine does.
  auto waiter = [&]() -> Routine {
    co_await wait_seconds(0.5f);
    trace.push_back("done");
  };
  host.run(waiter());
  frames(29);  // 29/60 s < 0.5 s
  EXPECT_TRUE(trace.empty());
  // The 100 frames at scale 0 must add nothing to the wait. One more frame at normal speed then
  // makes 30/60 = 0.5 s and ends it.
  Time::set_scale(0);
  frames(100);
  EXPECT_TRUE(trace.empty());
  Time::set_scale(1);
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"done"}));
}

TEST_F(Routines, UnscaledWaitGoesOnWhileTheGameClockIsStopped) {
  auto waiter = [&]() -> Routine {
    co_await wait_unscaled_seconds(0.5f);
    trace.push_back("done");
  };
  // The scale is 0 for the entire wait, so only real time can bring it to its end at the 30th
  // frame.
  Time::set_scale(0);
  host.run(waiter());
  frames(29);
  EXPECT_TRUE(trace.empty());
  frames(1);
  Time::set_scale(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"done"}));
}

TEST_F(Routines, AwaitedRoutineStartsAtOnceAndItsEndResumesTheWaiterAtOnce) {
  auto outer = [&]() -> Routine {
    trace.push_back("outer.before");
    // The inner routine runs up to its own first wait before the outer one is suspended, which is
    // why inner0 is traced before any frame has passed.
    co_await ticker("inner", 1);
    trace.push_back("outer.after");
  };
  host.run(outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer.before", "inner0"}));
  frames(1);
  // inner ends and outer resumes in the same step.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"outer.before", "inner0", "inner.end", "outer.after"}));
}

TEST_F(Routines, AwaitingARoutineThatEndsInItsFirstStepDoesNotWait) {
  auto instant = [&]() -> Routine {
    trace.push_back("instant");
    co_return;
  };
  auto outer = [&]() -> Routine {
    // The inner routine has already finished when control returns, so the outer one goes on inside
    // the same run call and no frame is needed.
    co_await instant();
    trace.push_back("after");
  };
  host.run(outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"instant", "after"}));
}

TEST_F(Routines, StoppingAllRoutinesOfAComponentEndsThemSilently) {
  host.run(ticker("a", 5));
  host.run(ticker("b", 5));
  host.stop_routines();
  frames(3);
  // Each routine had its first step inside run; none of the later steps nor the end may appear.
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(Routines, RoutinesEndWhenTheEntityIsDeactivatedOrTheComponentDestroyed) {
  host.run(ticker("a", 5));
  entity.set_active(false);
  // Switching the entity on again does not bring its routines back.
  entity.set_active(true);
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0"}));
  host.run(ticker("b", 5));
  world.destroy_now(host);
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(Routines, StoppingItselfMidStepTakesNoFurtherStepAndResumesNoWaiter) {
  auto self_stop = [&]() -> Routine {
    // Stopping cannot cut off code that is already running: the step goes on to its next wait and
    // the routine is never resumed from there. The outer routine, waiting for it, ends as well.
    host.stop_routines();
    trace.push_back("rest of step");
    co_await next_frame();
    trace.push_back("never");
  };
  auto outer = [&]() -> Routine {
    co_await self_stop();
    trace.push_back("waiter never");
  };
  host.run(outer());
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"rest of step"}));
}

TEST_F(Routines, ErrorEndsTheRoutineAndItsWaitersAndIsLogged) {
  LogWatcher log;
  log.expect_error("broken step");
  auto failing = [&]() -> Routine {
    // The wait moves the error out of the run call and into a later step of the world, where it
    // has to be caught without harming the other routine.
    co_await next_frame();
    throw std::runtime_error("broken step");
  };
  auto outer = [&]() -> Routine {
    co_await failing();
    trace.push_back("waiter never");
  };
  host.run(outer());
  host.run(ticker("other", 3));
  frames(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"other0", "other1", "other2", "other.end"}));
  // One failure gives one line, although two routines end because of it.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("broken step"), std::string::npos);
}

TEST_F(Routines, RunningOnAnInactiveEntityIsRefusedWithALogLine) {
  LogWatcher log;
  log.expect_error("while it is inactive");
  entity.set_active(false);
  // The refusal shows as an empty id, and not even the first step is run.
  EXPECT_FALSE(host.run(ticker("t", 1)));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Routines, StopOneByIdLeavesTheOthers) {
  RoutineId a = host.run(ticker("a", 3));
  host.run(ticker("b", 1));
  // Routine a has already traced a0 inside run and must trace nothing more, while b finishes
  // normally.
  host.stop(a);
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "b.end"}));
}
