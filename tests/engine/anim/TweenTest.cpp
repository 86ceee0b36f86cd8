/*
 * Checks the easing curves by themselves, then scale tweens running in a World. A tween is built
 * by chained calls and begins with start(), after which the world's TweenSystem moves it on each
 * step. The tests count frames against the duration to pin down when a tween first moves, when it
 * lands and when its completion runs. They also cover what may happen on the way: stopped time, a
 * destroyed starter or entity, an explicit stop, and a completion that starts another tween.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/Ease.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/TweenSystem.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

const Vec3 kZero{0, 0, 0};

class Tweens : public ::testing::Test {
 protected:
  World world;
  Entity& button = world.create("button");

  void frames(int n, float seconds = 1 / 60.f) {
    for (int i = 0; i < n; ++i) world.step(seconds);
  }
  std::size_t running() { return TweenSystem::of(world).running_count(); }
};

// Starts a bounce-in of its own entity when it comes into play, as the menu's buttons do.
struct Revealer : Component {
  Vec3 to;
  float seconds;
  Revealer(Vec3 t, float s) : to(t), seconds(s) {}
  void on_start() override {
    // The tween sets off from the scale the entity has, so zero must be in place before it starts.
    transform().set_local_scale(kZero);
    Tween::scale(entity(), to, seconds).easing(ease::out_bounce).start();
  }
};

}  // namespace

TEST(Easings, EveryCurveRunsFromZeroToOne) {
  const std::pair<const char*, Easing> curves[] = {{"linear", ease::linear},
                                                   {"in_quad", ease::in_quad},
                                                   {"out_quad", ease::out_quad},
                                                   {"in_out_quad", ease::in_out_quad},
                                                   {"out_bounce", ease::out_bounce}};
  for (const auto& [name, curve] : curves) {
    // Compared exactly: a curve that only came close to 0 or 1 would leave a tween slightly off
    // its ends.
    EXPECT_EQ(curve(0), 0.0f) << name;
    EXPECT_EQ(curve(1), 1.0f) << name;
  }
}

TEST(Easings, OutBounceTouchesTheEndInHopsAndNeverGoesPastIt) {
  float highest_before_end = 0;
  for (int i = 0; i <= 10000; ++i) {
    const float t = i / 10000.0f;
    const float v = ease::out_bounce(t);
    ASSERT_GE(v, 0.0f) << t;
    ASSERT_LE(v, 1.0f) << t;
    // The last stretch is left out, so a value near 1 here must come from an earlier hop and not
    // from the final landing.
    if (t < 0.99f) highest_before_end = std::max(highest_before_end, v);
  }
  // It reaches the end early (first hop at 1/2.75) and rebounds below it.
  EXPECT_NEAR(ease::out_bounce(1 / 2.75f), 1.0f, 1e-5f);
  // The middle of the second hop, where the curve has dropped back to three quarters.
  EXPECT_NEAR(ease::out_bounce(1.5f / 2.75f), 0.75f, 1e-5f);
  EXPECT_NEAR(highest_before_end, 1.0f, 1e-4f);
  // Input outside 0 to 1 is held at the nearer end.
  EXPECT_EQ(ease::out_bounce(-0.5f), 0.0f);
  EXPECT_EQ(ease::out_bounce(1.5f), 1.0f);
}

TEST_F(Tweens, AScaleTweenLandsExactlyOnItsEndAtItsDuration) {
  button.transform().set_local_scale({0.1f, 3.3f, 7.7f});  // odd starts that naive rounding misses
  int completions = 0;
  Tween::scale(button, {0.6f, 0.6f, 0.6f}, 0.6f)
      .easing(ease::out_bounce)
      .on_complete([&] { ++completions; })
      .start();
  // Started between frames: the first change comes with the next frame.
  EXPECT_EQ(button.transform().local_scale(), Vec3(0.1f, 3.3f, 7.7f));
  // 0.6 s are 36 frames, so after 35 the tween is one frame short of its end.
  frames(35);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(running(), 1u);
  frames(1);
  EXPECT_EQ(button.transform().local_scale(), Vec3(0.6f, 0.6f, 0.6f));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(running(), 0u);
}

TEST_F(Tweens, AFrameThatOvershootsTheEndStillAppliesTheExactEnd) {
  button.transform().set_local_scale(kZero);
  Tween::scale(button, {1, 1, 1}, 0.25f).easing(ease::out_bounce).start();
  // Three frames of 0.1 s reach 0.3 s, past the 0.25 s duration without ever hitting it.
  frames(3, 0.1f);
  EXPECT_EQ(button.transform().local_scale(), Vec3(1, 1, 1));
}

TEST_F(Tweens, ATweenNeverScalesPastItsTargetAndWaitsWhileTimeIsStopped) {
  button.transform().set_local_scale(kZero);
  Tween::scale(button, {1, 1, 1}, 1.0f).easing(ease::out_bounce).start();
  frames(20);
  // 20 of the 60 frames are done here. The 20 with time stopped must not count, so 40 more finish
  // the tween.
  const Vec3 at = button.transform().local_scale();
  Time::set_scale(0);
  frames(20);
  EXPECT_EQ(button.transform().local_scale(), at);
  Time::set_scale(1);
  for (int i = 0; i < 40; ++i) {
    world.step(1 / 60.f);
    // Checked after each frame, since an overshoot in between would not show in the final scale.
    ASSERT_LE(button.transform().local_scale().x, 1.0f);
  }
  EXPECT_EQ(button.transform().local_scale(), Vec3(1, 1, 1));
}

TEST_F(Tweens, AnUnscaledTweenRunsWhileTimeIsStopped) {
  button.transform().set_local_scale(kZero);
  Time::set_scale(0);
  Tween::scale(button, {1, 1, 1}, 0.5f).unscaled().start();
  // Half a second is 30 frames; the last one is to spare.
  frames(31);
  Time::set_scale(1);
  EXPECT_EQ(button.transform().local_scale(), Vec3(1, 1, 1));
}

TEST_F(Tweens, ATweenRunsOnAfterTheComponentThatStartedItIsDisabledAndDestroyed) {
  auto& starter = button.add<Revealer>(Vec3{1, 1, 1}, 1.0f);
  // The component's on_start runs in this frame and starts the tween.
  frames(1);
  EXPECT_EQ(running(), 1u);
  // Started inside this frame, at its time: the frame's own duration does not count.
  EXPECT_EQ(button.transform().local_scale(), kZero);
  starter.set_enabled(false);
  frames(30);
  world.destroy_now(starter);
  // 30 frames with the starter disabled and 30 with it gone add up to the full second: the tween
  // depends on the entity, not on the component that started it.
  frames(30);
  EXPECT_EQ(button.transform().local_scale(), Vec3(1, 1, 1));
}

TEST_F(Tweens, ATweenEndsQuietlyWhenItsEntityIsDestroyed) {
  LogWatcher log;
  bool completed = false;
  Tween::scale(button, {1, 1, 1}, 1.0f).on_complete([&] { completed = true; }).start();
  frames(10);
  world.destroy(button);
  // 10 + 60 frames go beyond the one-second duration, so a completion still pending would have run
  // by now.
  frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(running(), 0u);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(Tweens, AStoppedTweenStaysWhereItIsWithoutItsCompletion) {
  bool completed = false;
  button.transform().set_local_scale(kZero);
  const TweenId id =
      Tween::scale(button, {1, 1, 1}, 1.0f).on_complete([&] { completed = true; }).start();
  frames(30);
  // Takes effect at once, without waiting for the next step.
  TweenSystem::of(world).stop(id);
  EXPECT_FALSE(TweenSystem::of(world).running(id));
  const Vec3 at = button.transform().local_scale();
  frames(60);
  EXPECT_EQ(button.transform().local_scale(), at);
  EXPECT_FALSE(completed);
}

TEST_F(Tweens, ACompletionMayStartTheNextTween) {
  button.transform().set_local_scale(kZero);
  Tween::scale(button, {1, 1, 1}, 0.5f)
      .on_complete([this] {
        // This runs while the system is still working through its tweens, so starting one from
        // here must not disturb that pass.
        Tween::scale(button, {0.5f, 0.5f, 0.5f}, 0.5f).start();
      })
      .start();
  frames(30);
  EXPECT_EQ(button.transform().local_scale(), Vec3(1, 1, 1));
  // The one running is the second tween. It was started inside this frame and has not moved yet,
  // which is why the scale above is still exactly 1.
  EXPECT_EQ(running(), 1u);
  frames(30);
  EXPECT_EQ(button.transform().local_scale(), Vec3(0.5f, 0.5f, 0.5f));
}
