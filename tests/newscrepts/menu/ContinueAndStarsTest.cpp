/*
 * Seeds the store with completion counts, best results and the mode played last, starts the menu
 * over generated level files, then reads back the stars on the level tiles and the Continue slot
 * of the front screen. Tests that need progress write it before `start`, so the main menu loads
 * with it in place. Stars are read tile by tile once the grid is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "newscrepts/GameManager.h"
#include "platform/UiScrollView.h"
#include "platform/UiText.h"
#include "tests/newscrepts/menu/MenuSession.h"

using menu_test::level_file;

namespace {

class ContinueAndStars : public menu_test::MenuSession {
 protected:
  // A failed ASSERT returns from this helper alone; the calling test still runs on.
  void choose(const std::string& mode) {
    ASSERT_TRUE(click("PlayButton"));
    settle();
    ASSERT_TRUE(click(mode + "Button"));
    if (net.on_screen()) net.close_ad();
    settle();
  }
  void best(const std::string& mode, int no, int moves, int stars) {
    h.store().set_int("Best_" + mode + "_" + std::to_string(no) + "_Moves", moves);
    h.store().set_int("Best_" + mode + "_" + std::to_string(no) + "_Stars", stars);
  }
  // The stars tile `number` shows as earned; -1 when it shows no stars at all.
  int stars_on(int number) {
    TileUI& t = tile(number);
    // Tested first, so that a hidden row (-1) stays distinct from a shown row with nothing earned
    // (0).
    if (!t._starRow->active_self()) return -1;
    int earned = 0;
    for (const auto& star : t._stars) earned += star->color == t._starEarned;
    return earned;
  }
};

TEST_F(ContinueAndStars, ATileShowsItsLevelsBestStarsOnceCompletedAndWhereverTheGridScrolls) {
  h.store().set_int("Easy_Level_Complete", 200);
  best("Easy", 1, 9, 3);
  best("Easy", 2, 14, 1);
  best("Easy", 199, 20, 2);
  best("Easy", 201, 5, 3);  // an edited store: the open level has no stars to show
  start(level_file(300), level_file(6), level_file(6));
  choose("Easy");
  EXPECT_EQ(stars_on(199), 2);
  EXPECT_EQ(stars_on(200), -1) << "completed before results were kept";
  EXPECT_EQ(stars_on(201), -1);

  // The tiles that showed 199 to 201 move on to the first levels.
  named("LevelScroll").get<engine::UiScrollView>()->set_scroll(0);
  h.frames(2);
  EXPECT_EQ(stars_on(1), 3);
  EXPECT_EQ(stars_on(2), 1);
  EXPECT_EQ(stars_on(3), -1);
}

TEST_F(ContinueAndStars, ContinueIsHiddenOnAFreshInstall) {
  start(level_file(6), level_file(6), level_file(6));
  EXPECT_FALSE(named("ContinueLevelSlot").active_self());
  EXPECT_TRUE(named("PlayButton").active_self());
}

TEST_F(ContinueAndStars, ContinueIsHiddenWhenEveryModeIsComplete) {
  h.store().set_string("Last_Played_Mode", "Hard");
  for (const char* mode : {"Easy", "Normal", "Hard"})
    h.store().set_int(std::string(mode) + "_Level_Complete", 6);
  start(level_file(6), level_file(6), level_file(6));
  EXPECT_FALSE(named("ContinueLevelSlot").active_self());
}

TEST_F(ContinueAndStars, ContinueNamesAndOpensTheCurrentLevelOfTheModePlayedLast) {
  h.store().set_string("Last_Played_Mode", "Normal");
  h.store().set_int("Easy_Level_Complete", 5);
  // Three completed makes level 4 current; going by Easy's count would give "Easy 6" instead.
  h.store().set_int("Normal_Level_Complete", 3);
  start(level_file(6), level_file(6), level_file(6));
  ASSERT_TRUE(named("ContinueLevelSlot").active_self());
  EXPECT_EQ(named("ContinueLevelText").get<engine::UiText>()->text, "Continue\nNormal 4");
  ASSERT_TRUE(click("ContinueLevelButton"));
  h.seconds(3);
  EXPECT_EQ(world().scene_name(), "Main");
  EXPECT_EQ(GameManager::LoadGameData().GameMode, GameMode::Normal);
  EXPECT_EQ(GameManager::LoadGameData().Level.no, 4);
}

}  // namespace
