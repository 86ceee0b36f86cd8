#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiGridLayout.h"
#include "platform/UiScrollView.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using Clicks = std::vector<std::string>;
using ui_testing::expect_rect;

namespace {

// A level list: a 600x600 view at the centre (screen 120..420 x 330..630) over a grid of
// fifteen 200x200 tiles in three columns, so five rows: 1000 tall, 400 more than the view.
class Scrolling : public ui_testing::UiScene {
 protected:
  void SetUp() override {
    view.add<UiImage>("panel");
    Entity& content = world().create("Content", &view.transform());
    UiRect& rect = content.add<UiRect>();
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.size = {0, 0};
    UiGridLayout& grid = content.add<UiGridLayout>();
    grid.cell = {200, 200};
    grid.spacing = {0, 0};
    grid.columns = 3;
    for (int i = 0; i < 15; ++i) {
      const std::string name = "Tile" + std::to_string(i);
      Entity& tile = world().create(name, &content.transform());
      tile.add<UiRect>();
      tile.add<UiImage>("tile");
      tile.add<UiClickReceiver>([this, name] { clicks.push_back(name); });
    }
  }
  // The centre of tile i on the screen with the content unscrolled.
  static Vec2 tile_centre(int i) { return {170.0f + (i % 3) * 100, 380.0f + (i / 3) * 100}; }
  void drag(Vec2 from, Vec2 to, int steps) {
    Input::feed_pointer_down(from);
    h.frames(1);
    for (int s = 1; s <= steps; ++s) {
      Input::feed_pointer_move(from + (to - from) * (static_cast<float>(s) / steps));
      h.frames(1);
    }
    Input::feed_pointer_up(to);
    h.frames(1);
  }

  Entity& view = [this]() -> Entity& {
    Entity& e = widget("Levels", canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    e.add<UiScrollView>();
    return e;
  }();
  UiScrollView& scroller = *view.get<UiScrollView>();
};

}  // namespace

TEST_F(Scrolling, ContentOutsideTheViewIsClippedAndCannotBeClicked) {
  const ScreenRect port{120, 330, 300, 300};
  int tiles = 0;
  for (const QuadCommand& q : quads()) {
    if (q.texture != "tile") continue;
    ++tiles;
    ASSERT_TRUE(q.clip.has_value());
    EXPECT_EQ(*q.clip, port);
  }
  EXPECT_EQ(tiles, 9);  // rows 3 and 4 lie wholly below the view
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.max_scroll(), 400);

  h.tap(tile_centre(9));  // below the view: nothing there
  h.tap(tile_centre(7));
  EXPECT_EQ(take_clicks(), Clicks{"Tile7"});
}

TEST_F(Scrolling, DraggingScrollsInsteadOfClickingAndShowsTheRowsBelow) {
  // 100 screen pixels up is 200 reference pixels: one row.
  drag(tile_centre(4), tile_centre(4) - Vec2{0, 100}, 5);
  EXPECT_EQ(take_clicks(), Clicks{});
  EXPECT_FLOAT_EQ(scroller.scroll(), 200);
  h.tap(tile_centre(9) - Vec2{0, 100});
  EXPECT_EQ(take_clicks(), Clicks{"Tile9"});
  expect_rect(world().find("Tile0")->get<UiRect>()->screen_rect(), {120, 230, 100, 100});

  // A drag past the end stops at the last row; a wobble under the threshold still clicks.
  drag(tile_centre(4), tile_centre(4) - Vec2{0, 290}, 3);
  EXPECT_FLOAT_EQ(scroller.scroll(), 400);
  drag(tile_centre(4), tile_centre(4) + Vec2{6, -6}, 2);
  EXPECT_EQ(take_clicks(), Clicks{"Tile10"});
  EXPECT_FLOAT_EQ(scroller.scroll(), 400);

  // A drag that starts outside every scroll view moves nothing.
  drag({50, 900}, {50, 700}, 3);
  EXPECT_FLOAT_EQ(scroller.scroll(), 400);
}

TEST_F(Scrolling, TheWheelScrollsTheViewUnderThePointerWithinItsContent) {
  Input::feed_pointer_move(tile_centre(4));
  Input::feed_wheel(-1);  // towards the user: further down the list
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.scroll(), 120);
  Input::feed_wheel(-10);
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.scroll(), 400);
  Input::feed_wheel(1);
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.scroll(), 280);

  Input::feed_pointer_move({50, 50});
  Input::feed_wheel(5);
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.scroll(), 280);

  // Hiding rows shortens the content; the scroll amount follows at the next layout.
  for (int i = 6; i < 15; ++i) world().find("Tile" + std::to_string(i))->set_active(false);
  h.frames(1);
  EXPECT_FLOAT_EQ(scroller.max_scroll(), 0);
  EXPECT_FLOAT_EQ(scroller.scroll(), 0);
}
