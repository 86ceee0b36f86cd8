/*
 * Checks the orthographic camera's conversion between pixels and world points, and how the main
 * camera is chosen. The conversions depend on the size held by Screen, which is shared state, so
 * those tests set it before they ask the camera.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/World.h"

using engine::Camera;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

namespace {

TEST(Camera, ScreenAndWorldPointsConvertAtPortraitAndLandscapeSizes) {
  struct Case {
    int width, height;
    Vec3 eye;
    float size;
    Vec2 screen;
    Vec3 world;
  };
  // The size is half the visible height, and the width follows from the screen's shape: 5 * 540 /
  // 960 = 2.8125. Screen y runs down and world y up. At 1280x720 and size 5 a pixel is 10 / 720 =
  // 1/72 of a unit, so (712, 216), 72 right of and 144 above the centre, is (1, 2).
  const Case cases[] = {
      {540, 960, {0, 0, -10}, 5, {270, 480}, {0, 0, -10}},
      {540, 960, {0, 0, -10}, 5, {0, 0}, {-2.8125f, 5, -10}},
      {540, 960, {0, 0, -10}, 5, {540, 960}, {2.8125f, -5, -10}},
      {1280, 720, {0, 0, -10}, 5, {0, 0}, {-80.0f / 9, 5, -10}},
      {1280, 720, {0, 0, -10}, 5, {712, 216}, {1, 2, -10}},
      {1280, 720, {3, -1, 0}, 2.5f, {640, 360}, {3, -1, 0}},
      {1280, 720, {3, -1, 0}, 2.5f, {784, 216}, {4, 0, 0}},
  };
  engine::World world;
  auto& camera = world.create("Main Camera").add<Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
    Screen::set_size(c.width, c.height);
    camera.transform().set_position(c.eye);
    camera.set_orthographic_size(c.size);
    const Vec3 w = camera.screen_to_world(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    EXPECT_EQ(w.z, c.world.z);
    const Vec2 back = camera.world_to_screen(c.world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

TEST(Camera, SizeForABoardWidthShowsExactlyThatWidth) {
  engine::World world;
  auto& camera = world.create("Main Camera").add<Camera>();
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    Screen::set_size(w, h);
    const float board = 5.6f;
    // For 540x960 this is 5.6 * 0.5 * 960 / 540, about 4.978, and twice that times 540 / 960 is
    // 5.6 again.
    camera.set_orthographic_size(board * 0.5f * h / w);
    EXPECT_NEAR(camera.view_width(), board, 1e-5f);
    EXPECT_NEAR(camera.screen_to_world({float(w), 0}).x - camera.screen_to_world({0, 0}).x, board,
                1e-4f);
  }
}

TEST(Camera, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_FALSE(Camera::main());
  engine::World world;
  EXPECT_FALSE(Camera::main());
  auto& first = world.create("First").add<Camera>();
  auto& second = world.create("Second").add<Camera>();
  EXPECT_EQ(Camera::main().get(), &first);
  first.set_enabled(false);
  EXPECT_EQ(Camera::main().get(), &second);
  // Disabling the component and deactivating its entity both take a camera out of the choice.
  second.entity().set_active(false);
  EXPECT_FALSE(Camera::main());
}

}  // namespace
