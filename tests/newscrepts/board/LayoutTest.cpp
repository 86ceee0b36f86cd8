// Where the board puts its bottles, and how wide the camera looks.
#include <gtest/gtest.h>

#include "content/scenes/BoardLook.h"
#include "platform/Screen.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using engine::Vec2;

TEST(Layout, SlotsAndCameraWidthForOneAndTwoRows) {
  struct Case {
    int columns;
    int screen_w, screen_h;
    int top_row;    // slots in the top row
    float first_x;  // of the first slot, in units of d, from the board's origin
    float width;    // the camera's width, in units of d
    float top_y;    // of the top row, in world units from the board's origin
  };
  // One row: the first slot (count - 1) / 3 slots left of the origin, one unit below it.
  // Two rows: a screen twice as tall as wide shows 2 w, so the rows sit w / 3 above and
  // below the origin, one unit lower.
  const Case cases[] = {
      {3, 540, 1080, 3, -2.0f / 3, 5, -1},
      {5, 540, 1080, 5, -4.0f / 3, 5, -1},
      {6, 540, 1080, 3, -1, 5, 10.0f / 6 * content::BoardLook::kSlotDistance - 1},
      {10, 540, 1080, 5, -2, 6, 12.0f / 6 * content::BoardLook::kSlotDistance - 1},
      {11, 540, 1080, 6, -2.5f, 7, 14.0f / 6 * content::BoardLook::kSlotDistance - 1},
  };
  const float d = content::BoardLook::kSlotDistance;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns on " + std::to_string(c.screen_w) + "x" +
                 std::to_string(c.screen_h));
    BoardSession s(Units(static_cast<std::size_t>(c.columns)),
                   {.screen = {c.screen_w, c.screen_h}});
    float w = 0;
    const std::vector<Vec2> slots = s.board().PositionsForHolders(c.columns, w);
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(c.columns));
    EXPECT_FLOAT_EQ(w, c.width * d);
    EXPECT_NEAR(slots[0].x, c.first_x * d, 1e-4f);
    EXPECT_NEAR(slots[0].y, c.top_y, 1e-4f);
    for (int k = 1; k < c.top_row; ++k) {
      EXPECT_NEAR(slots[k].x - slots[k - 1].x, d, 1e-4f);
      EXPECT_EQ(slots[k].y, slots[0].y);
    }
    if (c.top_row < c.columns) {
      const Vec2 low = slots[static_cast<std::size_t>(c.top_row)];
      const int lower = c.columns - c.top_row;
      EXPECT_NEAR(low.x, -(lower - 1) * 0.5f * d, 1e-4f);
      EXPECT_NEAR(low.y, -(c.top_y + 1) - 1, 1e-4f);
    }
    // Every column but the last gets a bottle, at its slot (the view frames them).
    ASSERT_EQ(s.board().Holders().size(), static_cast<std::size_t>(c.columns - 1));
    for (int k = 0; k + 1 < c.columns; ++k)
      EXPECT_EQ(Vec2(s.bottle(k).transform().position()), slots[static_cast<std::size_t>(k)]);
  }
}

TEST(Layout, AWideWindowSpacesTheRowsAsATallOneWould) {
  // Measured from the width alone, a landscape window's height would be about 6.5 units:
  // less than a bottle and the pour above it, and the two rows would overlap.
  struct Case {
    int columns;
    float height;  // the least height the view shows
  };
  for (const Case c : {Case{5, 14}, Case{11, 20}}) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns");
    BoardSession s(Units(static_cast<std::size_t>(c.columns)), {.screen = {1280, 720}});
    float w = 0;
    const std::vector<Vec2> slots = s.board().PositionsForHolders(c.columns, w);
    EXPECT_FLOAT_EQ(w, c.height * 1280.0f / 720.0f);
    // The rows keep a portrait screen's spacing: a sixth of the shown height off the middle.
    if (c.columns > 5) {
      EXPECT_NEAR(slots.front().y - slots.back().y, c.height / 3, 1e-3f);
    }
  }
}

TEST(Layout, LogsTheSlotsAndEveryBottlePlaced) {
  BoardSession s({{1}, {}, {}});
  EXPECT_TRUE(s.h().log().saw("list is[(-1.53, -1.00), (0.77, -1.00), (3.07, -1.00)]"));
  EXPECT_EQ(s.h().log().count("list is[]"), 2);
  EXPECT_TRUE(s.h().log().saw("list is[](-1.53, -1.00)"));
  EXPECT_TRUE(s.h().log().saw("list is[](0.77, -1.00)"));
  EXPECT_EQ(s.board().CurrentState(), Level_Manager::State::Playing);
  EXPECT_EQ(Level_Manager::Instance().get(), &s.board());
}

TEST(Layout, ALevelWithoutColumnsIsReportedAndLeavesTheBoardEmpty) {
  BoardSession s(Units{});
  EXPECT_TRUE(s.board().Holders().empty());
  EXPECT_TRUE(s.h().log().saw("Level 1 of Easy has 0 columns"));
}

}  // namespace
