/*
 * Checks that a background sprite is scaled until it covers the whole camera view. A table tests
 * the bare calculation, one fixture tests the component that applies it to a sprite of known size,
 * and another measures the backdrops of the menu and of a board scene. Screen size and camera size
 * are the inputs; the entity's scale is the result, renewed as frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/menu/SceneBackground.h"
#include "newscrepts/ScreenReFill.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureCatalogue.h"
#include "tests/newscrepts/menu/MenuSession.h"
#include "tests/support/Harness.h"

namespace {

// Here s is half the view height and ex, ey are half the sprite's size, so the height needs s / ey
// and the width s * W / H / ex; the larger one covers both. First row: 5 / 1 = 5 against 5 * 540 /
// 960 / 2 = 1.41, so 5. A zero screen or sprite must give 0, not a division by zero.
TEST(CoverFactor, FitsTheAxisOnWhichTheSpriteIsRelativelyNarrower) {
  const struct {
    const char* name;
    float s, W, H, ex, ey, factor;
  } cases[] = {
      {"2:1 sprite on a 9:16 portrait screen: the height is fitted", 5, 540, 960, 2, 1, 5.0f},
      {"1:2 sprite on a 16:9 landscape screen: the width is fitted", 5, 1280, 720, 1, 2, 80.0f / 9},
      {"equal shapes: the width, which fits the height too", 5, 900, 1600, 0.45f, 0.8f, 5 / 0.8f},
      {"no screen yet", 5, 0, 0, 1, 1, 0},
      {"an empty sprite", 5, 540, 960, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ScreenReFill::CoverFactor(c.s, c.W, c.H, c.ex, c.ey), c.factor, 1e-5f) << c.name;
}

// A 2:1 background (half-size 2 x 1 world units) in front of a camera of size 5.
class Backdrop : public ::testing::Test {
 protected:
  Backdrop() {
    const engine::Sprite wide =
        engine::TextureCatalogue::add("test_wide", engine::Image(400, 200), {0.5f, 0.5f}, 100);
    h.add_scene("Main", [this, wide](engine::World& w) {
      camera = &w.create("Main Camera").add<engine::Camera>(5.0f);
      engine::Entity& back = w.create("Background");
      back.add<engine::SpriteRenderer>(wide);
      back.add<ScreenReFill>();
    });
    h.start();
  }
  // The catalogue is static and outlives the fixture, so the sprite has to be taken out by name.
  ~Backdrop() override { engine::TextureCatalogue::remove("test_wide"); }
  float scale() { return h.world().find("Background")->transform().local_scale().x; }

  testing_support::Harness h;
  engine::Camera* camera = nullptr;
};

// The scale must come from the sprite's unscaled size; worked out from the size already scaled, it
// would change again on each of the three extra frames.
TEST_F(Backdrop, FollowsTheScreenAndTheCameraEveryFrameWithoutDrifting) {
  EXPECT_FLOAT_EQ(scale(), 5.0f);  // portrait 540x960: the height is fitted
  h.frames(3);
  EXPECT_FLOAT_EQ(scale(), 5.0f);
  engine::Screen::set_size(1600, 720);  // wider than the sprite: the width
  h.frames(1);
  // The view is 10 * 1600 / 720 = 22.2 wide and the sprite 4, which gives 5.56; the height alone
  // would need only 5.
  EXPECT_FLOAT_EQ(scale(), 10.0f * 1600 / 720 / 4);
  camera->set_orthographic_size(2);
  h.frames(1);
  EXPECT_FLOAT_EQ(scale(), 4.0f * 1600 / 720 / 4);
  const engine::Vec3 s = h.world().find("Background")->transform().local_scale();
  EXPECT_EQ(s.y, s.x);
  EXPECT_EQ(s.z, s.x);
}

// Both scenes of play get a backdrop that covers the whole view at every screen shape.
class SceneBackdrops : public menu_test::MenuSession,
                       public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The ASSERT macros return from this helper only, so a caller carries on after a failure here.
  void expect_covered() {
    const engine::Ref<engine::Entity> back = world().find("Background");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->get<ScreenReFill>());
    const engine::Camera& eye = *engine::Camera::main();
    const engine::Bounds drawn = back->get<engine::SpriteRenderer>()->bounds();
    const engine::Vec3 at = eye.transform().position();
    EXPECT_LE(drawn.min().x, at.x - eye.view_width() / 2 + 1e-3f);
    EXPECT_GE(drawn.max().x, at.x + eye.view_width() / 2 - 1e-3f);
    EXPECT_LE(drawn.min().y, at.y - eye.view_height() / 2 + 1e-3f);
    EXPECT_GE(drawn.max().y, at.y + eye.view_height() / 2 - 1e-3f);
    // One axis exactly, never stretched.
    const bool exact_x = std::abs(drawn.size().x - eye.view_width()) < 1e-3f;
    const bool exact_y = std::abs(drawn.size().y - eye.view_height()) < 1e-3f;
    EXPECT_TRUE(exact_x || exact_y);
  }
};

TEST_P(SceneBackdrops, CoverTheViewOfTheMenuAndOfTheBoard) {
  // Set before the session starts, so that the menu is already built for this shape.
  engine::Screen::set_size(GetParam().first, GetParam().second);
  start(menu_test::level_file(3), menu_test::level_file(3), menu_test::level_file(3));
  {
    SCOPED_TRACE("MainMenu");
    expect_covered();
  }
  h.add_scene("Board", [](engine::World& w) {
    w.create("Main Camera").add<engine::Camera>(6.5f);
    content::add_scene_background(w);
  });
  h.load("Board");
  // The board moves and sizes its camera to the level after the scene is built.
  engine::Camera::main()->transform().set_position({3, -2, -10});
  engine::Camera::main()->set_orthographic_size(9);
  // The backdrop was added under a camera of size 6.5 at another place; this frame lets it catch
  // up with the new position and size.
  h.frames(1);
  SCOPED_TRACE("the board's camera");
  expect_covered();
}

INSTANTIATE_TEST_SUITE_P(Shapes, SceneBackdrops, ::testing::ValuesIn(menu_test::kScreenShapes),
                         menu_test::shape_name);

}  // namespace
