/*
 * Checks the confetti burst alone, in a world holding just a camera and the spawned effect. The
 * fixture runs one frame, then each test moves time on and compares the particles or the effect's
 * own lifetime with what they were before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "components/hud/ConfettiBurst.h"
#include "content/hud/Celebration.h"
#include "platform/Camera.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "tests/support/Harness.h"

namespace {

class Burst : public ::testing::Test {
 protected:
  Burst() {
    // The camera comes first because the burst takes its size from the main camera's view.
    h.world().create("Main Camera").add<engine::Camera>(8.0f);
    burst = h.world().spawn(content::celebration_template(), {1, 2, 0});
    h.frames(1);
  }
  components::ConfettiBurst& component() { return *burst->get<components::ConfettiBurst>(); }
  // The particles' average distance from the burst's centre and their average height above
  // it, in burst units.
  std::pair<float, float> spread() {
    float distance = 0, height = 0;
    for (const auto& p : component().particles) {
      distance += std::hypot(p.position.x, p.position.y);
      height += p.position.y;
    }
    // Dividing by the count needs at least one particle, which the first test asserts before it
    // measures.
    const auto n = static_cast<float>(component().particles.size());
    return {distance / n, height / n};
  }

  testing_support::Harness h;
  engine::Ref<engine::Entity> burst;
};

TEST_F(Burst, ThrowsItsParticlesOutThenLetsThemFallAndFade) {
  ASSERT_GT(component().particles.size(), 40u);
  const auto [start, ignored] = spread();
  h.seconds(0.5f);
  const auto [early, early_height] = spread();
  EXPECT_GT(early, start + 1.5f);
  h.seconds(1.2f);
  const auto [late, late_height] = spread();
  EXPECT_LT(late_height, early_height);
  int faded = 0;
  // Each comparison adds 0 or 1, so this counts the particles more transparent than their own
  // starting colour.
  for (const auto& p : component().particles) faded += p.renderer->color().a < p.colour.a;
  EXPECT_GT(faded, 0);
}

TEST_F(Burst, FitsTheCameraViewAndRemovesItselfOnceEveryParticleIsDone) {
  // Ten burst units across the shorter side of the view (16 units high, 9 wide at 540 x 960).
  const auto eye = engine::Camera::main();
  // The shorter side is 9 units, so the scale is 0.9.
  EXPECT_NEAR(burst->transform().local_scale().x,
              std::min(eye->view_width(), eye->view_height()) / 10, 1e-4);
  float longest = 0;
  for (const auto& p : component().particles) longest = std::max(longest, p.life);
  // Checks 0.1 seconds on either side of the longest particle life.
  h.seconds(longest - 0.1f);
  EXPECT_TRUE(burst);
  h.seconds(0.2f);
  EXPECT_FALSE(burst);
}

TEST_F(Burst, StandsStillWhileTheGameClockIsStopped) {
  h.seconds(0.3f);
  const float age = component().age();
  engine::Time::set_scale(0);
  h.seconds(5.0f);
  EXPECT_TRUE(burst);
  EXPECT_EQ(component().age(), age);
  // The clock's scale is global, so it is put back for later tests.
  engine::Time::set_scale(1);
}

}  // namespace
