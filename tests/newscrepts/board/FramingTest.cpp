// How the camera frames the board: centred on the bottles in play, as large as the screen
// and the bars of the display allow, the bottles themselves never moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "components/board/BoardFrame.h"
#include "content/scenes/BoardLook.h"
#include "platform/BoxArea.h"
#include "platform/Screen.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using engine::IntVec2;
using engine::ScreenRect;

// Where every bottle in play stands on the screen, as one rectangle.
ScreenRect bottles_on_screen(BoardSession& s) {
  const engine::Camera& eye = *s.board()._camera;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& holder : s.board().Holders()) {
    const engine::Bounds box = holder->entity().get<engine::BoxArea>()->bounds();
    const engine::Vec2 a = eye.world_to_screen(box.min());
    const engine::Vec2 b = eye.world_to_screen(box.max());
    x0 = std::min({x0, a.x, b.x});
    x1 = std::max({x1, a.x, b.x});
    y0 = std::min({y0, a.y, b.y});
    y1 = std::max({y1, a.y, b.y});
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect rect_of(BoardSession& s, const std::string& name) {
  return *s.h().world().find(name)->get<engine::UiRect>()->screen_rect();
}

TEST(Framing, CentresTheBottlesInPlayAndFillsTheScreen) {
  struct Case {
    int columns;
    IntVec2 screen;
    // Which way the board meets the screen: across its width (with the side margins) or
    // over the height between the bars.
    bool fills_width;
  };
  const Case cases[] = {
      {5, {540, 960}, true},    {10, {540, 960}, true},  {11, {540, 960}, true},
      {11, {1280, 720}, false}, {8, {1280, 720}, false}, {11, {800, 800}, false},
      {5, {800, 800}, false},
  };
  const float d = content::BoardLook::kSlotDistance;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns on " + std::to_string(c.screen.x) + "x" +
                 std::to_string(c.screen.y));
    BoardSession s(Units(static_cast<std::size_t>(c.columns)), {.screen = c.screen});
    s.h().frames(2);
    const ScreenRect board = bottles_on_screen(s);
    const float left_gap = board.x;
    const float right_gap = static_cast<float>(c.screen.x) - (board.x + board.w);
    EXPECT_NEAR(left_gap, right_gap, 1.0f);
    const ScreenRect top_bar = rect_of(s, "TopBar");
    const ScreenRect bottom_bar = rect_of(s, "BottomBar");
    EXPECT_GE(board.y, top_bar.y + top_bar.h);
    EXPECT_LE(board.y + board.h, bottom_bar.y);
    const float per_unit = s.board()._camera->pixels_per_unit();
    if (c.fills_width) {
      // Less than a slot of margin at either side: the row spans the screen.
      EXPECT_LT(left_gap, d * per_unit);
      EXPECT_GT(left_gap, 0.2f * d * per_unit);
    } else {
      // The rows and the room above them take the band between the bars, or the room that a
      // pour needs above the rows (and, on two rows, the room for dipping under the lower
      // one) reaches the edges of the screen: the height allows no larger bottles.
      const float band = bottom_bar.y - (top_bar.y + top_bar.h);
      const auto& frame = *s.h().world().find("LevelManager")->get<components::BoardFrame>();
      const float height = s.bottle(0).entity().get<engine::BoxArea>()->bounds().size().y;
      const engine::Camera& eye = *s.board()._camera;
      const float pour_top =
          eye.world_to_screen({0, eye.screen_to_world({0, board.y}).y + frame.pourRoom * height, 0})
              .y;
      const float dip_bottom =
          eye.world_to_screen(
                 {0, eye.screen_to_world({0, board.y + board.h}).y - frame.dipRoom * height, 0})
              .y;
      EXPECT_TRUE(board.h > band * 0.65f || std::fabs(pour_top) < 1 ||
                  std::fabs(dip_bottom - static_cast<float>(c.screen.y)) < 1)
          << "the rows take " << board.h << " of " << band << " pixels between the bars, the "
          << "pour's room reaches " << pour_top << " and the dip's " << dip_bottom;
    }
  }
}

TEST(Framing, TheExtraBottleIsCentredWithTheRestAndNothingElseMoves) {
  for (const IntVec2 screen : {IntVec2{540, 960}, IntVec2{1280, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    BoardSession s({{1}, {}, {2}, {}, {}}, {.screen = screen});
    s.h().frames(2);
    const engine::Vec3 first = s.bottle(0).transform().position();
    s.board().addbottle();
    s.h().frames(2);
    EXPECT_EQ(s.bottle(0).transform().position(), first);
    const ScreenRect board = bottles_on_screen(s);
    EXPECT_NEAR(board.x, static_cast<float>(engine::Screen::width()) - (board.x + board.w), 1.0f);
    EXPECT_GT(board.x, 0);
  }
}

// A pouring bottle turns its tap area with it; the view must not follow that box about.
TEST(Framing, TheViewHoldsStillWhileABottlePours) {
  for (const IntVec2 screen : {IntVec2{540, 960}, IntVec2{1280, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    BoardSession s({{1}, {}, {1}, {}, {}}, {.screen = screen});
    s.h().frames(2);
    const engine::Camera& eye = *s.board()._camera;
    const engine::Vec3 at = eye.transform().position();
    const float size = eye.orthographic_size();
    s.tap_bottle(0);
    s.h().frames(15);
    s.tap_bottle(2);
    for (int f = 0; f < 90 && s.board()._IsTra; ++f) {
      s.h().frames(1);
      ASSERT_EQ(eye.transform().position(), at) << "frame " << f;
      ASSERT_EQ(eye.orthographic_size(), size) << "frame " << f;
    }
  }
}

}  // namespace
