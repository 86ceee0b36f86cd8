#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/UiText.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_testing::expect_rect;

namespace {

class Anchors : public ui_testing::UiScene {};

struct ScreenCase {
  int width, height;
  float scale;       // screen pixels per reference pixel
  Vec2 canvas_size;  // the screen in reference pixels
};

// Portrait at half the reference size, and a landscape window whose height decides.
const ScreenCase kScreens[] = {
    {540, 960, 0.5f, {1080, 1920}},
    {1280, 720, 0.375f, {1280 / 0.375f, 1920}},
};

}  // namespace

TEST_F(Anchors, ACornerAnchoredWidgetStaysInItsCornerInPortraitAndLandscape) {
  struct Corner {
    const char* name;
    Vec2 anchor;
  };
  const Corner corners[] = {{"TopLeft", {0, 0}},
                            {"TopRight", {1, 0}},
                            {"BottomLeft", {0, 1}},
                            {"BottomRight", {1, 1}},
                            {"Centre", {0.5f, 0.5f}}};
  for (const Corner& c : corners) widget(c.name, canvas, c.anchor, {0, 0}, {100, 100});
  // Anchored to the top-right, moved 20 left and 30 down from the corner.
  Entity& badge = widget("Badge", canvas, {1, 0}, {-20, 30}, {100, 100});
  Entity& backdrop = widget("Backdrop", canvas, {0, 0}, {0, 0}, {0, 0});
  backdrop.get<UiRect>()->stretch(40);

  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Screen::set_size(s.width, s.height);
    EXPECT_FLOAT_EQ(canvas.get<UiCanvas>()->scale(), s.scale);
    EXPECT_NEAR(canvas.get<UiCanvas>()->size().x, s.canvas_size.x, 0.01f);
    EXPECT_NEAR(canvas.get<UiCanvas>()->size().y, s.canvas_size.y, 0.01f);
    const float side = 100 * s.scale;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    for (const Corner& c : corners) {
      SCOPED_TRACE(c.name);
      expect_rect(world().find(c.name)->get<UiRect>()->screen_rect(),
                  {c.anchor.x * (w - side), c.anchor.y * (h - side), side, side});
    }
    expect_rect(badge.get<UiRect>()->screen_rect(),
                {w - (100 + 20) * s.scale, 30 * s.scale, side, side});
    expect_rect(backdrop.get<UiRect>()->screen_rect(),
                {40 * s.scale, 40 * s.scale, w - 80 * s.scale, h - 80 * s.scale});
  }
}

TEST_F(Anchors, ChildrenFollowTheirParentsRectangleAndScale) {
  // A 400x400 panel at the centre, pivot at its top-left corner this time.
  Entity& panel = widget("Panel", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
  panel.get<UiRect>()->pivot = {0, 0};
  Entity& corner = widget("Close", panel, {1, 1}, {0, 0}, {100, 100});
  Entity& label = widget("Title", panel, {0.5f, 0}, {0, 0}, {400, 80});
  label.add<UiText>("Paused", 48);

  expect_rect(panel.get<UiRect>()->screen_rect(), {270, 480, 200, 200});
  expect_rect(corner.get<UiRect>()->screen_rect(), {420, 630, 50, 50});

  // Scaling the panel (as the staggered reveals do) shrinks it and its children towards its
  // pivot, text included.
  panel.transform().set_local_scale({0.5f, 0.5f, 1});
  expect_rect(panel.get<UiRect>()->screen_rect(), {270, 480, 100, 100});
  expect_rect(corner.get<UiRect>()->screen_rect(), {345, 555, 25, 25});
  const DrawList drawn = frame();
  ASSERT_EQ(drawn.commands.size(), 1u);
  const auto& text = std::get<TextCommand>(drawn.commands[0]);
  EXPECT_FLOAT_EQ(text.size_px, 48 * 0.5f * 0.5f);
  EXPECT_EQ(text.box, (ScreenRect{270, 480, 100, 20}));

  // Outside any canvas a rectangle has no place on the screen.
  Entity& loose = world().create("Loose");
  loose.add<UiRect>();
  EXPECT_FALSE(loose.get<UiRect>()->screen_rect());
}
