/*
 * Drives the level grid as a player would, from the mode panel through a mode button and its
 * interstitial to the tiles, and checks tile state, reuse, scrolling and what a tap starts.
 * Progress is written to the store before a mode is chosen, and usually after the menu has loaded,
 * so the grid has to read it when it opens. Large catalogues show that tiles exist just around the
 * view and are rebound as it moves. The last tests cover level files that are absent or refused,
 * and the ad request that follows a choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "newscrepts/GameManager.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/UiButton.h"
#include "platform/UiGridLayout.h"
#include "platform/UiScrollView.h"
#include "platform/UiText.h"
#include "tests/newscrepts/menu/MenuSession.h"

using menu_test::level_file;

namespace {

class LevelGrid : public menu_test::MenuSession {
 protected:
  // Opens the mode panel and chooses `mode` as the player does, closing the interstitial
  // that follows.
  void choose(const std::string& mode) {
    // After `back_to_modes` the mode panel is already up, so Play is clicked just when it is not;
    // this lets a test choose one mode after another.
    if (!named("ModePanel").active_self()) {
      ASSERT_TRUE(click("PlayButton"));
    }
    settle();
    ASSERT_TRUE(click(mode + "Button"));
    if (net.on_screen()) net.close_ad();
    settle();
  }
  // Needs the level panel open. It leaves the mode panel showing, which is the state `choose`
  // accepts without going through Play.
  void back_to_modes() {
    ASSERT_TRUE(click("LevelBackButton"));
    settle();
  }

  // What tile `number` shows: "open", "done" or "locked", checked against all its parts.
  std::string shown(int number) { return shown(tile(number), number); }
  // Takes a tile already in hand, so the long walk over a grid need not look it up by name again.
  // The EXPECTs report a tile whose parts disagree, and a state is still returned for the caller
  // to compare.
  std::string shown(TileUI& t, int number) {
    EXPECT_EQ(t._txt->text, std::to_string(number));
    const bool locked = t._lockMark->active_self();
    const bool done = t._completeMark->active_self();
    EXPECT_EQ(t._fillImg->color.a, locked ? 0.0f : 1.0f) << "tile " << number;
    EXPECT_FALSE(locked && done) << "tile " << number;
    return locked ? "locked" : done ? "done" : "open";
  }
};

TEST_F(LevelGrid, MarksFollowTheStoredProgressOfEachMode) {
  start(level_file(6), level_file(6), level_file(6));
  // Written after the menu has loaded: the marks come out right just if progress is read as the
  // grid opens.
  h.store().set_int("Normal_Level_Complete", 3);
  h.store().set_int("Hard_Level_Complete", 6);
  const struct {
    const char* mode;
    const char* tiles[6];
  } cases[] = {
      {"Easy", {"open", "locked", "locked", "locked", "locked", "locked"}},  // fresh
      {"Normal", {"done", "done", "done", "open", "locked", "locked"}},
      {"Hard", {"done", "done", "done", "done", "done", "done"}},  // every level won
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    choose(c.mode);
    // One side is made a std::string so that the text is compared; two plain char pointers would
    // compare addresses.
    EXPECT_EQ(levels().GameMode(), c.mode == std::string("Easy")     ? GameMode::Easy
                                   : c.mode == std::string("Normal") ? GameMode::Normal
                                                                     : GameMode::Hard);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(shown(n), c.tiles[n - 1]) << "tile " << n;
    back_to_modes();
  }
}

TEST_F(LevelGrid, AnOpenTileStartsItsLevelInTheChosenModeAndALockedOneDoesNothing) {
  start(level_file(6), level_file(6), level_file(6));
  h.store().set_int("Normal_Level_Complete", 3);
  choose("Normal");

  EXPECT_TRUE(click("LevelTile5"));  // locked: the tile takes the click and does nothing
  h.frames(2);
  EXPECT_EQ(world().scene_name(), "MainMenu");

  // With three levels completed, level 2 is already won, so this also shows that a done tile can
  // be played again.
  click("LevelTile2");
  h.frames(1);
  EXPECT_EQ(world().scene_name(), "Main");
  EXPECT_EQ(GameManager::LoadGameData().GameMode, GameMode::Normal);
  EXPECT_EQ(GameManager::LoadGameData().Level.no, 2);
  EXPECT_TRUE(h.log().errors().empty());
}

TEST_F(LevelGrid, TilesAreReusedAndASmallerModeHidesTheSurplusSoNoneCanBeTapped) {
  start(level_file(10), level_file(4), level_file(10));
  choose("Easy");
  ASSERT_EQ(levels().Tiles().size(), 10u);
  // A copy of the list, kept so that later comparisons can tell whether the grid still holds the
  // same tiles in the same order.
  const std::vector<engine::Ref<TileUI>> first = levels().Tiles();
  // Where tile 9 sits while Easy is shown.
  const engine::ScreenRect nine = *named("LevelTile9").get<engine::UiRect>()->screen_rect();

  back_to_modes();
  choose("Easy");
  EXPECT_EQ(levels().Tiles(), first);  // the same tiles, none added

  back_to_modes();
  choose("Normal");
  EXPECT_EQ(levels().Tiles(), first);
  // `find_any` sees hidden entities too, so for 5 to 10 this proves that the surplus tiles, still
  // held in the list, no longer carry a level's name.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(world().find_any("LevelTile" + std::to_string(n)).get() != nullptr, n <= 4) << n;
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(named("LevelTile" + std::to_string(n)).active_self());
  // A tap on the bare position rather than a click by name, so that a leftover tile still taking
  // input there would be hit.
  h.tap({nine.x + nine.w / 2, nine.y + nine.h / 2});
  h.frames(2);
  EXPECT_EQ(world().scene_name(), "MainMenu");

  back_to_modes();
  choose("Hard");
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(named("LevelTile" + std::to_string(n)).active_self()) << n;
  // The tile that was surplus in Normal must be bound afresh: Hard has no progress, so level 9 is
  // locked.
  EXPECT_EQ(tile(9).MViewModel().Level.no, 9);
  EXPECT_TRUE(tile(9).MViewModel().Locked);
}

TEST_F(LevelGrid, HundredsOfLevelsScrollByDragAndWheelAndOpenAtTheCurrentLevel) {
  start(level_file(300), level_file(6), level_file(6));
  h.store().set_int("Easy_Level_Complete", 200);
  choose("Easy");
  auto& view = *named("LevelScroll").get<engine::UiScrollView>();
  EXPECT_GT(view.max_scroll(), 10000);
  // Level 201, the one to play next, is in sight without any scrolling.
  const engine::ScreenRect port = *view.entity().get<engine::UiRect>()->screen_rect();
  const engine::ScreenRect open = *named("LevelTile201").get<engine::UiRect>()->screen_rect();
  EXPECT_GE(open.y, port.y);
  EXPECT_LE(open.y + open.h, port.y + port.h);

  const float at = view.scroll();
  // The wheel event carries no position of its own, so the pointer is first placed over the view.
  engine::Input::feed_pointer_move({port.x + port.w / 2, port.y + port.h / 2});
  engine::Input::feed_wheel(3);  // away from the player: towards level 1
  h.frames(2);
  EXPECT_LT(view.scroll(), at);

  const float before = view.scroll();
  // The drag starts in the upper third of the view, which leaves the larger part of it below for
  // the downward movement.
  const engine::Vec2 from{port.x + port.w / 2, port.y + port.h * 0.3f};
  engine::Input::feed_pointer_down(from);
  h.frames(1);
  // Ten moves of 30 pixels with a frame after each, so the view sees a gradual drag; the release
  // below comes at the last of these positions, 300 pixels down.
  for (int s = 1; s <= 10; ++s) {
    engine::Input::feed_pointer_move({from.x, from.y + 30.0f * static_cast<float>(s)});
    h.frames(1);
  }
  engine::Input::feed_pointer_up({from.x, from.y + 300});
  h.frames(2);
  EXPECT_LT(view.scroll(), before);             // dragged down: back towards level 1
  EXPECT_EQ(world().scene_name(), "MainMenu");  // a drag is no tap
}

TEST_F(LevelGrid, AHundredThousandLevelsCostAScreenfulOfTilesAndEveryOneIsInReach) {
  constexpr int kLevels = 100000;
  start(level_file(kLevels), level_file(6), level_file(6));
  h.store().set_int("Easy_Level_Complete", 54321);
  choose("Easy");
  EXPECT_LT(levels().Tiles().size(), 100u);
  auto& view = *named("LevelScroll").get<engine::UiScrollView>();
  const engine::ScreenRect port = *view.entity().get<engine::UiRect>()->screen_rect();
  // True when the tile's full height lies within the view. A level far from the view has no tile
  // to find, and that counts as out of sight rather than as an error.
  const auto in_sight = [&](int number) {
    const engine::Ref<engine::Entity> e = world().find("LevelTile" + std::to_string(number));
    if (!e) return false;
    const engine::ScreenRect r = *e->get<engine::UiRect>()->screen_rect();
    return r.y >= port.y && r.y + r.h <= port.y + port.h;
  };
  EXPECT_TRUE(in_sight(54322)) << "the grid opens at the level to play";
  EXPECT_EQ(shown(54322), "open");
  EXPECT_EQ(shown(54321), "done");

  engine::Input::feed_pointer_move({port.x + port.w / 2, port.y + port.h / 2});
  // Far more than the grid's length, so the scroll must stop at its limit; the equality below is
  // exact, with no tolerance for overshoot.
  engine::Input::feed_wheel(-2000000);
  h.frames(2);
  EXPECT_EQ(view.scroll(), view.max_scroll());
  EXPECT_TRUE(in_sight(kLevels));
  EXPECT_EQ(shown(kLevels), "locked");
  engine::Input::feed_wheel(2000000);
  h.frames(2);
  EXPECT_EQ(view.scroll(), 0.0f);
  EXPECT_TRUE(in_sight(1));
  // The same bound as when the grid opened, now after a jump from one end of 100000 levels to the
  // other.
  EXPECT_LT(levels().Tiles().size(), 100u) << "scrolling reuses the tiles it has";
  EXPECT_TRUE(click("LevelTile1"));
  h.frames(1);
  EXPECT_EQ(world().scene_name(), "Main");
  EXPECT_EQ(GameManager::LoadGameData().Level.no, 1);
}

// A phone held upright, four tiles a row, and a landscape window with wider rows and a
// shorter view.
class LevelGridShapes : public LevelGrid,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelGridShapes, ThreeHundredLevelsInEveryModeOpenInOrderAndTheLastIsInReach) {
  constexpr int kLevels = 300;
  // Set before `start`, so the menu is built and laid out for this shape from the beginning.
  engine::Screen::set_size(GetParam().first, GetParam().second);
  start(level_file(kLevels), level_file(kLevels), level_file(kLevels));
  // The order matters: the row with kLevels - 1 solved ends by starting a level, which leaves the
  // menu, so it has to come last.
  const struct {
    const char* mode;
    int solved;
  } cases[] = {{"Easy", 0}, {"Normal", 150}, {"Hard", kLevels}, {"Hard", kLevels - 1}};
  std::vector<engine::Ref<TileUI>> made;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " with " + std::to_string(c.solved) + " solved");
    h.store().set_int(std::string(c.mode) + "_Level_Complete", c.solved);
    choose(c.mode);
    const std::vector<engine::Ref<TileUI>> tiles = levels().Tiles();
    ASSERT_LT(tiles.size(), 100u) << "only the rows in view have tiles";
    // The first mode's tiles become the reference that the later modes are compared with.
    if (made.empty()) made = tiles;
    EXPECT_EQ(tiles, made) << "a mode of the same size makes no tiles of its own";
    // Looks among hidden entities as well, so no spare tile may pose as a level past the end.
    EXPECT_FALSE(world().find_any("LevelTile" + std::to_string(kLevels + 1)));

    auto& view = *named("LevelScroll").get<engine::UiScrollView>();
    const engine::ScreenRect port = *view.entity().get<engine::UiRect>()->screen_rect();
    const auto rect_of = [&](int number) {
      return *named("LevelTile" + std::to_string(number)).get<engine::UiRect>()->screen_rect();
    };
    const auto in_sight = [&](int number) {
      const engine::ScreenRect r = rect_of(number);
      return r.y >= port.y && r.y + r.h <= port.y + port.h;
    };
    // The level to play next is in sight as the grid opens; with every level solved the
    // grid opens at its top.
    const int next = c.solved < kLevels ? c.solved + 1 : 1;
    EXPECT_TRUE(in_sight(next)) << "tile " << next;
    if (c.solved == kLevels) {
      EXPECT_EQ(view.scroll(), 0.0f);
    }

    // Tile n is level n, in reading order, and opens only once every level before it is
    // solved. The view is walked down a row at a time, as the tiles exist only around it.
    // Centres are compared, as the open tile breathes about its own.
    const auto& grid = *named("LevelGrid").get<engine::UiGridLayout>();
    const int columns = grid.columns;
    const float step = grid.cell.y + grid.spacing.y;
    for (int n = 1; n <= kLevels; ++n) {
      // Scrolls just at the first tile of a row. With four columns, tile 9 gives 8 % 4 == 0 and
      // row 8 / 4 = 2, so the view moves to two steps down.
      if ((n - 1) % columns == 0) {
        view.set_scroll(static_cast<float>((n - 1) / columns) * step);
        h.frames(1);
      }
      const engine::Ref<engine::Entity> e = world().find("LevelTile" + std::to_string(n));
      ASSERT_TRUE(e) << "tile " << n << " is built when its row is in view";
      TileUI& t = *e->get<TileUI>();
      const std::string expected = n <= c.solved ? "done" : n == c.solved + 1 ? "open" : "locked";
      ASSERT_EQ(shown(t, n), expected) << "tile " << n;
      ASSERT_EQ(t.MViewModel().Level.no, n);
      // The first tile has no predecessor to be placed against.
      if (n == 1) continue;
      const auto centre = [&](int number) {
        const engine::ScreenRect r = rect_of(number);
        return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
      };
      // At the start of a row the previous tile belongs to the row above, just scrolled past. It
      // must still have a tile, since `rect_of` goes through `named`, which throws when there is
      // none.
      const engine::Vec2 here = centre(n), before = centre(n - 1);
      if ((n - 1) % columns != 0) {
        ASSERT_NEAR(here.y, before.y, 1) << "tile " << n;
        ASSERT_GT(here.x, before.x) << "tile " << n;
      } else {
        ASSERT_GT(here.y, before.y) << "tile " << n << " starts a row";
      }
    }

    // The wheel goes all the way down to the last row, and the last tile takes its tap.
    view.set_scroll(0);
    h.frames(1);
    engine::Input::feed_pointer_move({port.x + port.w / 2, port.y + port.h / 2});
    engine::Input::feed_wheel(-1000);
    h.frames(2);
    EXPECT_EQ(view.scroll(), view.max_scroll());
    EXPECT_TRUE(in_sight(kLevels));
    // Just in this case is the last level open, so a tap on it starts the game. The menu is gone
    // after that, hence the return in place of `back_to_modes`.
    if (c.solved == kLevels - 1) {
      const engine::ScreenRect r = rect_of(kLevels);
      h.tap({r.x + r.w / 2, r.y + r.h / 2});
      h.frames(1);
      EXPECT_EQ(world().scene_name(), "Main");
      EXPECT_EQ(GameManager::LoadGameData().Level.no, kLevels);
      return;
    }
    back_to_modes();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelGridShapes,
                         ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         menu_test::shape_name);

TEST_F(LevelGrid, AModeWhoseFileFailedShowsAsUnavailableAndCannotBeChosen) {
  // Announced before `start`, because the level files are read in there.
  h.log().expect_error("Hard.json");
  start(level_file(6), level_file(6), "");  // no Hard.json
  ASSERT_TRUE(click("PlayButton"));
  settle();
  EXPECT_FALSE(named("HardButton").get<engine::UiButton>()->interactable);
  EXPECT_EQ(named("HardButtonDetail").get<engine::UiText>()->text, "Unavailable");
  EXPECT_EQ(named("EasyButtonDetail").get<engine::UiText>()->text, "0 of 6 solved");
  // A button that is not interactable refuses the click, unlike a locked tile, which takes it and
  // does nothing.
  EXPECT_FALSE(click("HardButton"));
  settle();
  EXPECT_FALSE(named("LevelPanel").active_self());
}

TEST_F(LevelGrid, ABadLevelMakesOnlyItsOwnModeUnavailable) {
  std::string easy = level_file(3);
  // Swaps the first such row, 12 characters long, so one level of three is bad and the whole Easy
  // file must still be refused. Should the writer's spacing change, `find` returns npos and
  // `replace` throws, so the test cannot pass on an unaltered file.
  easy.replace(easy.find("[0, 1, 0, 1]"), 12, "[0, 1, 0, 77]");
  h.log().expect_error("outside the palette");
  h.log().expect_error("Refused");
  start(easy, level_file(5), level_file(6));
  ASSERT_TRUE(click("PlayButton"));
  settle();
  EXPECT_FALSE(named("EasyButton").get<engine::UiButton>()->interactable);
  EXPECT_EQ(named("EasyButtonDetail").get<engine::UiText>()->text, "Unavailable");
  EXPECT_EQ(named("NormalButtonDetail").get<engine::UiText>()->text, "0 of 5 solved");
  EXPECT_EQ(named("HardButtonDetail").get<engine::UiText>()->text, "0 of 6 solved");
  // The mode panel is still open here, so `choose` goes straight to the Hard button.
  choose("Hard");
  EXPECT_EQ(levels().GameMode(), GameMode::Hard);
  EXPECT_EQ(shown(6), "locked");
}

TEST_F(LevelGrid, ChoosingAModeShowsTheGridThenAsksForAnInterstitial) {
  start(level_file(6), level_file(6), level_file(6));
  ASSERT_TRUE(click("PlayButton"));
  settle();
  // A baseline, so that requests made earlier in the session do not count.
  const int before = asked("show interstitial " + ads_test::kInterstitial);
  ASSERT_TRUE(click("EasyButton"));
  // No `settle` comes between the click and this check: the panel must be active after a single
  // frame, with the ad request already made.
  EXPECT_TRUE(named("LevelPanel").active_self());
  EXPECT_EQ(asked("show interstitial " + ads_test::kInterstitial), before + 1);
}

}  // namespace
