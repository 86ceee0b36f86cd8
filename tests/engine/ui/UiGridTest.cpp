#include <gtest/gtest.h>

#include "platform/UiGridLayout.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_testing::expect_rect;

TEST(UiGrid, CellsRunRowByRowFromTheTopAndCentreTheirRows) {
  const ScreenRect area{100, 50, 1000, 2000};
  struct Case {
    bool centered;
    int columns;
    int index;
    ScreenRect cell;
  };
  // Cells 200x150 with gaps of 20 across and 10 down, 30 of padding. Four centred columns
  // take 860 of the 1000, leaving 70 each side.
  const Case cases[] = {
      {true, 4, 0, {170, 80, 200, 150}},   {true, 4, 3, {830, 80, 200, 150}},
      {true, 4, 4, {170, 240, 200, 150}},  {true, 4, 6, {610, 240, 200, 150}},
      {false, 4, 5, {350, 240, 200, 150}}, {true, 0, 2, {500, 400, 200, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("columns " + std::to_string(c.columns) + " index " + std::to_string(c.index));
    UiGridLayout grid;
    grid.cell = {200, 150};
    grid.spacing = {20, 10};
    grid.padding = 30;
    grid.columns = c.columns;
    grid.centered = c.centered;
    EXPECT_EQ(grid.cell_rect(area, c.index), c.cell);
  }

  UiGridLayout grid;
  grid.cell = {200, 150};
  grid.spacing = {20, 10};
  grid.padding = 30;
  grid.columns = 4;
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 0), 110);
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 5), 420);
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 8), 420);
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 9), 580);

  // A list built only in part: its first child sits in cell 6 (row 1) and the content still
  // reaches the row of the 20th cell.
  grid.first_cell = 6;
  EXPECT_EQ(grid.cell_rect(area, 0), (ScreenRect{610, 240, 200, 150}));
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 3), 580);
  grid.reserved_cells = 20;
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 3), 900);
  EXPECT_FLOAT_EQ(grid.content_bottom(area, 30), 1540) << "children past the reserve count";
}

namespace {
class GridWidgets : public ui_testing::UiScene {};
}  // namespace

TEST_F(GridWidgets, ActiveChildrenTakeTheCellsInOrderWhateverTheirOwnAnchors) {
  // A grid over the top 1080 of the canvas: three 300x300 cells with 60 between them take
  // 1020, so the centred rows start 30 in; the first row is 100 down.
  Entity& panel = widget("Grid", canvas, {0, 0}, {0, 0}, {1080, 1080});
  UiGridLayout& grid = panel.add<UiGridLayout>();
  grid.cell = {300, 300};
  grid.spacing = {60, 60};
  grid.columns = 3;
  grid.padding = 100;
  Entity& first = widget("Level1", panel, {1, 1}, {-500, 70}, {10, 10});
  Entity& hidden = widget("Level2", panel, {0, 0}, {0, 0}, {100, 100});
  Entity& third = widget("Level3", panel, {0, 0}, {0, 0}, {100, 100});
  Entity& fourth = widget("Level4", panel, {0, 0}, {0, 0}, {100, 100});
  hidden.set_active(false);
  fourth.get<UiRect>()->pivot = {0.5f, 0.5f};
  fourth.transform().set_local_scale({0.5f, 0.5f, 1});

  expect_rect(first.get<UiRect>()->screen_rect(), {15, 50, 150, 150});
  expect_rect(third.get<UiRect>()->screen_rect(), {195, 50, 150, 150});
  // Scaled about its pivot, the centre of its cell (the third of the first row).
  expect_rect(fourth.get<UiRect>()->screen_rect(), {412.5f, 87.5f, 75, 75});

  grid.set_enabled(false);  // without the grid the children's own anchors apply again
  expect_rect(third.get<UiRect>()->screen_rect(), {0, 0, 50, 50});
}
