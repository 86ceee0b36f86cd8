/*
 * Tests SSimple_Coroutine as a component: where Create puts a runner, when an auto-destruct runner
 * goes away, and how the movement operations travel. Runners are held through Ref, which turns
 * false once its target is destroyed, so the tests can ask about a runner after it is gone. The
 * first step of an operation happens inside the call that starts it, using the current frame time.
 * Tests that measure movement therefore step one frame beforehand, so that this first step already
 * has time in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "newscrepts/SSimple_Coroutine.h"
#include "tests/newscrepts/routines/RoutineFixture.h"
#include "tests/support/LogWatcher.h"

using engine::Quat;
using engine::Ref;
using engine::Vec3;
using routines_test::RoutineFixture;
using testing_support::LogWatcher;
using SC = SSimple_Coroutine;

namespace {

class Runners : public RoutineFixture {
 protected:
  // Counts living entities by the name Create gives its own, skipping destroyed ones that may
  // still be in the world's list.
  int own_runner_entities() const {
    int n = 0;
    for (const auto& e : world.entities())
      if (e->alive() && e->name() == "SimpleCoroutine") ++n;
    return n;
  }
};

}  // namespace

TEST_F(Runners, CreateAddsAnotherRunnerToAGivenEntityOrMakesAnEntityOfItsOwn) {
  SC& by_hand = host_entity.add<SC>();
  EXPECT_FALSE(by_hand._IsMineEntity1());
  EXPECT_FALSE(by_hand._AutoDestruct1);

  Ref<SC> a = SC::Create(host_entity.ref(), false);
  Ref<SC> b = SC::Create(host_entity.ref(), true);
  // One added by hand and two by Create: an existing runner on the entity is not reused.
  EXPECT_EQ(host_entity.get_all<SC>().size(), 3u);
  EXPECT_FALSE(a->_IsMineEntity1());
  EXPECT_FALSE(a->_AutoDestruct1);
  EXPECT_FALSE(b->_IsMineEntity1());
  EXPECT_TRUE(b->_AutoDestruct1);

  Ref<SC> own = SC::Create(nullptr, true);
  EXPECT_TRUE(own->_IsMineEntity1());
  EXPECT_EQ(&own->entity(), world.find("SimpleCoroutine").get());

  // A reference to a destroyed entity is treated like no entity, so the runner gets one of its
  // own.
  Ref<engine::Entity> gone = world.create("gone").ref();
  world.destroy_now(*gone);
  Ref<SC> instead = SC::Create(gone, false);
  EXPECT_TRUE(instead->_IsMineEntity1());
  // The auto-destruct runner is still counted, since none of its routines has ended yet.
  EXPECT_EQ(own_runner_entities(), 2);
}

// The throw-away runner of a panel sits on the panel's entity; one made without an entity
// takes its own entity with it.
TEST_F(Runners, AutoDestructRemovesTheRunnerRightAfterTheCallbackInsideTheStartCall) {
  for (const bool on_host : {true, false}) {
    SCOPED_TRACE(on_host ? "on the host" : "on its own entity");
    Ref<SC> runner = SC::Create(on_host ? host_entity.ref() : Ref<engine::Entity>(), true);
    bool alive_in_callback = false;
    // The condition holds at once, so callback and removal both happen before this call returns;
    // the flag records that the callback came first.
    runner->_WaitUntil([] { return true; }, [&] { alive_in_callback = bool(runner); });
    EXPECT_TRUE(alive_in_callback);
    EXPECT_FALSE(runner);
    EXPECT_TRUE(host_entity.alive());
    EXPECT_TRUE(host_entity.get_all<SC>().empty());
    EXPECT_EQ(own_runner_entities(), 0);
  }
  frames(2);
  EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST_F(Runners, TheFirstRoutineToEndRemovesAnAutoDestructRunnerAndSilencesTheOthers) {
  Ref<SC> runner = SC::Create(nullptr, true);
  int first = 0, second = 0;
  runner->_Delay(0.05f, [&] { ++first; });
  // Its condition turns true in the very callback that ends the delay, but the runner is removed
  // right after that callback, so this routine must not get to its own.
  runner->_WaitUntil([&] { return first > 0; }, [&] { ++second; });
  frames(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(runner);
  EXPECT_EQ(own_runner_entities(), 0);
  EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST_F(Runners, ARunnerWithoutAutoDestructRunsSeveralRoutinesAndStays) {
  Ref<SC> runner = SC::Create(host_entity.ref(), false);
  int first = 0, second = 0;
  // The delays end in different frames, so the second shows that the first one's end left the
  // runner working.
  runner->_Delay(0.05f, [&] { ++first; });
  runner->_Delay(0.1f, [&] { ++second; });
  frames(10);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(runner);
}

TEST_F(Runners, StoppingManuallyCallsNothingAndRemovesOnlyAnAutoDestructRunner) {
  for (const bool auto_destruct : {true, false}) {
    SCOPED_TRACE(auto_destruct ? "auto-destruct" : "kept");
    Ref<SC> runner = SC::Create(nullptr, auto_destruct);
    int calls = 0;
    runner->_Delay(0.05f, [&] { ++calls; });
    // This loop never ends by itself, so nothing but the manual stop can finish it.
    runner->_CallCoroutineForEveryFrame([] { return false; }, [] {}, [&] { ++calls; });
    runner->_StopRoutineManually();
    frames(10);
    EXPECT_EQ(calls, 0);
    // Stopping counts as an end for an auto-destruct runner, although no callback is made.
    EXPECT_EQ(bool(runner), !auto_destruct);
    if (runner) {
      // A zero delay calls back in the next frame, so one step is enough.
      runner->_Delay(0, [&] { ++calls; });
      frames(1);
      EXPECT_EQ(calls, 1) << "a kept runner starts new routines";
      // A kept runner stays until someone removes it, so the test destroys its entity itself.
      world.destroy_now(runner->entity());
    }
  }
}

namespace {

using Start = std::function<void(SC&, SC::Action)>;
// One way to start a routine on a runner, with the name its test gets.
struct Operation {
  std::string name;
  Start start;
};

class Operations : public Runners, public ::testing::WithParamInterface<Operation> {};

}  // namespace

// Each operation ends with exactly one call of the caller's callback, and the runner goes
// with it: the operations built on another one must not skip or double the finishing step.
TEST_P(Operations, EndWithOneCallbackAndRemoveTheAutoDestructRunner) {
  // Gives the world a frame time before the operation takes its first step in the start call.
  frames(1);
  Ref<SC> runner = SC::Create(nullptr, true);
  int calls = 0;
  bool alive_in_callback = false;
  GetParam().start(*runner, [&] {
    ++calls;
    alive_in_callback = bool(runner);
  });
  // Two seconds at 60 frames a second, so a callback made twice would also have time to show up.
  frames(120);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(alive_in_callback);
  EXPECT_FALSE(runner);
  EXPECT_EQ(own_runner_entities(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runners, Operations,
    ::testing::Values(
        Operation{"EveryFrame",
                  [](SC& r, SC::Action done) {
                    // The counter lives in the lambda: asks one to three answer false, the fourth
                    // ends the loop. The missing frame action must be tolerated.
                    r._CallCoroutineForEveryFrame([n = 0]() mutable { return ++n > 3; }, nullptr,
                                                  std::move(done));
                  }},
        Operation{"Delay", [](SC& r, SC::Action done) { r._Delay(0.5f, std::move(done)); }},
        Operation{"WaitUntil",
                  [](SC& r, SC::Action done) {
                    r._WaitUntil([n = 0]() mutable { return ++n > 3; }, std::move(done));
                  }},
        Operation{
            "LerpNormalized",
            [](SC& r, SC::Action done) { r._LerpNormalized(nullptr, std::move(done), 30, 0, 1); }},
        Operation{"Coroutine",
                  [](SC& r, SC::Action done) {
                    // Neither the inner delay's missing callback nor its end may count as the
                    // caller's callback.
                    r.Coroutine(SC::_DelayEnumerator(0.2f, nullptr), std::move(done));
                  }},
        Operation{"NumberWithSpeedFunction",
                  [](SC& r, SC::Action done) {
                    // The speed depends on the current value and grows from 2 to 3 on the way, so
                    // the move takes less than half a second.
                    r.MoveTowards(0.0f, 1.0f, nullptr, std::move(done),
                                  [](float c) { return 2 + c; });
                  }},
        Operation{"NumberAtConstantSpeed",
                  [](SC& r, SC::Action done) {
                    r.MoveTowards(0.0f, 1.0f, nullptr, std::move(done), 5.0f);
                  }},
        Operation{"Point",
                  [](SC& r, SC::Action done) {
                    r.MoveTowards(Vec3{0, 0, 0}, Vec3{1, 1, 0}, nullptr, std::move(done), 3.0f);
                  }},
        Operation{"Rotation",
                  [](SC& r, SC::Action done) {
                    r.MoveTowards(Quat::identity(), Quat::about_z(90), nullptr, std::move(done),
                                  4.0f);
                  }},
        Operation{"Angle",
                  [](SC& r, SC::Action done) {
                    // Across zero the way is 20 degrees, about 0.22 seconds at 90 degrees a
                    // second; the long way of 340 would need almost 3.8 and miss the 120 frames.
                    r.MoveTowardsAngle(350, 10, nullptr, std::move(done), 90);
                  }}),
    [](const auto& info) { return info.param.name; });

TEST_F(Runners, PointMoveTravelsTheStraightLineAtItsSpeedAndEndsOnTheEndPoint) {
  Ref<SC> runner = SC::Create(nullptr, false);
  std::vector<Vec3> points;
  int done = 0;
  const Vec3 from{1, 1, 0}, to{4, 5, 0};  // 5 units apart
  // A frame of 1/64 second is exact in binary, so the step count does not suffer from rounding.
  frames(1, 1 / 64.f);
  runner->MoveTowards(
      from, to, [&](Vec3 p) { points.push_back(p); }, [&] { ++done; }, 5.0f);
  frames(80, 1 / 64.f);
  EXPECT_EQ(done, 1);
  ASSERT_EQ(points.size(), 64u) << "one second at 64 frames a second";
  // The end point is compared exactly: the last report must be the target itself, not a point near
  // it.
  EXPECT_EQ(points.back(), to);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 d = points[i] - from;
    // The way runs along (3, 4), so 4x - 3y is zero for a point on the line; (1.5, 2) gives 6 - 6.
    EXPECT_NEAR(d.x * 4 - d.y * 3, 0, 1e-4f) << "on the line";
    // The first point is already 5/64 along, because the start call makes a full step; the 64th
    // has gone all 5 units.
    EXPECT_NEAR(d.length(), 5 / 64.f * float(i + 1), 1e-4f) << "5/64 units a frame";
  }
}

// Between equal points the speed per unit of the way is endless: any step with time ends the
// move at the point itself. A step without time (before the first frame here) moves nothing,
// rather than reporting a point made of NaNs.
TEST_F(Runners, PointMoveBetweenEqualPointsEndsInItsFirstStepWithTime) {
  const Vec3 here{2, 3, 0};
  for (const bool frame_time_zero : {true, false}) {
    SCOPED_TRACE(frame_time_zero ? "no frame time yet" : "in a frame");
    Ref<SC> runner = SC::Create(host_entity.ref(), false);
    std::vector<Vec3> points;
    int done = 0;
    runner->MoveTowards(
        here, here, [&](Vec3 p) { points.push_back(p); }, [&] { ++done; }, 2.0f);
    if (frame_time_zero) {
      // Without frame time the start call cannot finish the move, so it takes one more frame.
      EXPECT_EQ(done, 0);
      frames(1);
    }
    EXPECT_EQ(done, 1);
    // The timeless step reports the point once and the finishing step again, which makes two; with
    // time in the first step there is a single report.
    EXPECT_EQ(points, std::vector<Vec3>(frame_time_zero ? 2 : 1, here));
  }
}

TEST_F(Runners, RotationMoveTurnsTheShorterWayAndEndsOnTheEndRotation) {
  Ref<SC> runner = SC::Create(nullptr, false);
  std::vector<float> angles;
  frames(1, 1 / 16.f);
  runner->MoveTowards(
      Quat::identity(), Quat::about_z(90), [&](Quat q) { angles.push_back(q.z_degrees()); },
      nullptr, 2.0f);
  frames(20, 1 / 16.f);
  // A speed of 2 covers the whole turn in half a second, which is 8 frames of 1/16.
  ASSERT_EQ(angles.size(), 8u) << "half a second at 16 frames a second";
  EXPECT_NEAR(angles.back(), 90, 1e-3f);
  // Angles that grow from step to step show that the turn never goes back or round the other way.
  for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_GT(angles[i], angles[i - 1]);
}

TEST_F(Runners, ACallbackThatThrowsEndsItsRoutineOnceAndIsLogged) {
  LogWatcher log;
  Ref<SC> runner = SC::Create(nullptr, false);
  int calls = 0;
  // A routine that never ends, there to show that a failure in its neighbour leaves it running.
  runner->_WaitUntil([] { return false; }, [] {});
  runner->MoveTowards(
      0.0f, 1.0f, nullptr,
      [&] {
        ++calls;
        throw std::runtime_error("callback broke");
      },
      10.0f);
  frames(20);
  // The throwing callback must not be called again in the later frames.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.count("callback broke"), 1);
  EXPECT_EQ(world.routines().running_count(), 1u) << "the other routine goes on";
}
