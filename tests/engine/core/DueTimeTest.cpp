/*
 * Checks how many real seconds the world reports until something in it is due: infinity when
 * nothing is scheduled, 0 when the next frame is wanted. Tests schedule waits, tweens or a scene
 * load, step the clock by hand and ask again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/TweenSystem.h"
#include "platform/World.h"

using namespace engine;

namespace {

struct Host : Component {};

// What a window at rest asks before it sleeps: how long until the world changes by itself.
class DueTime : public ::testing::Test {
 protected:
  World world;
  // Members are built in the order they are declared, so the world must stand before the entity
  // and the entity before its component.
  Entity& entity = world.create("host");
  Host& host = entity.add<Host>();

  double due() const { return world.seconds_until_due(); }
};

TEST_F(DueTime, FollowsWhatIsScheduled) {
  EXPECT_EQ(due(), std::numeric_limits<double>::infinity()) << "nothing scheduled";

  // The lambda captures nothing, so its routine can safely go on after the lambda object itself is
  // gone.
  host.run([]() -> Routine { co_await wait_seconds(2.0f); }());
  EXPECT_NEAR(due(), 2.0, 1e-6);
  world.step(0.1f);
  EXPECT_NEAR(due(), 1.9, 1e-6) << "the wait shrinks as time passes";
  Time::set_scale(0.5f);
  // 1.9 seconds of game time at half speed take 1.9 / 0.5 = 3.8 real seconds.
  EXPECT_NEAR(due(), 3.8, 1e-6) << "scaled waits last longer in real time at half speed";
  Time::set_scale(0);
  EXPECT_EQ(due(), std::numeric_limits<double>::infinity()) << "a stopped clock never gets there";
  Time::set_scale(1);

  host.run([]() -> Routine { co_await wait_unscaled_seconds(0.25f); }());
  EXPECT_NEAR(due(), 0.25, 1e-6) << "the soonest wait counts";

  host.run([]() -> Routine { co_await next_frame(); }());
  // The two timed waits are still pending, yet the frame wait wins as the soonest.
  EXPECT_EQ(due(), 0) << "a routine waiting a frame wants the next one";
}

TEST_F(DueTime, TweensAndSceneChangesWantTheNextFrame) {
  Tween::scale(entity, {2, 2, 2}, 1.0f).start();
  EXPECT_EQ(due(), 0);
  // 70 steps of 1/60 s are about 1.17 s, enough to finish a tween of one second.
  for (int i = 0; i < 70; ++i) world.step(1 / 60.f);
  EXPECT_EQ(due(), std::numeric_limits<double>::infinity()) << "the tween is over";

  world.add_scene("Next", [](World&) {});
  world.load_scene("Next");
  EXPECT_EQ(due(), 0);
}

TEST_F(DueTime, AStepAfterASleepKeepsRealTimeWhereAnOrdinaryOneIsClamped) {
  const double before = Time::now();
  world.step(5.0f);
  // Of the 5 seconds passed in, only max_delta reaches the clock.
  EXPECT_NEAR(Time::now() - before, world.clock().max_delta, 1e-6);
  world.step_unclamped(5.0f);
  EXPECT_NEAR(Time::now() - before, world.clock().max_delta + 5.0, 1e-5);
  world.step(5.0f);
  EXPECT_NEAR(Time::now() - before, 2 * world.clock().max_delta + 5.0, 1e-5)
      << "the clamp is back after the long step";
}

}  // namespace
