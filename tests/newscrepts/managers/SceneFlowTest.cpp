/*
 * Checks how a chosen level travels from one scene to the next and what the game manager keeps.
 * LoadGame puts mode and level into a record that outlives the scene, then asks for the scene
 * change, which takes effect with the next frame. The probe copies the record while the game scene
 * is being built, as the board would, so the tests see exactly what was ready at that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "newscrepts/GameManager.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "tests/support/Harness.h"

using testing_support::Harness;

namespace {

// Does what the board does when the game scene comes up: copies the start data.
struct BoardProbe : engine::Component {
  // Static because each load of the game scene creates a new probe, and the copies have to add up
  // across them.
  static inline std::vector<LoadGameData> seen;

 protected:
  void on_create() override { seen.push_back(GameManager::LoadGameData()); }
};

class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is static and outlives a test, so entries from an earlier one would upset the
    // counts.
    BoardProbe::seen.clear();
    h.add_scene("Splash", [](engine::World& w) { w.create("GameManager").add<GameManager>(); });
    h.add_scene("MainMenu", [](engine::World&) {});
    h.add_scene("Main", [](engine::World& w) { w.create("LevelManager").add<BoardProbe>(); });
  }
  Harness h;
};

Level level(int no) { return Level(no, {LevelColumn({0, 1}), LevelColumn()}); }

}  // namespace

// One copy per build of the game scene: the first load, the restart and the next tile give three.
// Each size is asserted before its entry is read, so a scene that was not rebuilt ends the test
// there.
TEST_F(SceneFlow, TheGameSceneFindsTheChosenLevelWhenItIsBuilt) {
  h.start();
  const Level third = level(3);
  GameManager::LoadGame({GameMode::Hard, third}, true, 2);
  EXPECT_EQ(h.world().scene_name(), "Splash");  // the load happens after the frame
  h.frames(1);
  ASSERT_EQ(h.world().scene_name(), "Main");
  ASSERT_EQ(BoardProbe::seen.size(), 1u);
  EXPECT_EQ(BoardProbe::seen[0].GameMode, GameMode::Hard);
  EXPECT_EQ(BoardProbe::seen[0].Level.no, 3);
  EXPECT_EQ(BoardProbe::seen[0].Level.map, third.map);

  // Restart: the same record again, and the scene is built afresh.
  GameManager::LoadGame(GameManager::LoadGameData(), false, 2);
  h.frames(1);
  ASSERT_EQ(BoardProbe::seen.size(), 2u);
  EXPECT_EQ(BoardProbe::seen[1].GameMode, GameMode::Hard);
  EXPECT_EQ(BoardProbe::seen[1].Level.map, third.map);

  // The menu leaves the record alone; the next tile overwrites it.
  GameManager::LoadScene("MainMenu", true, 5);
  h.frames(1);
  EXPECT_EQ(h.world().scene_name(), "MainMenu");
  EXPECT_EQ(GameManager::LoadGameData().Level.no, 3);
  GameManager::LoadGame({GameMode::Easy, level(7)}, true, 2);
  h.frames(1);
  ASSERT_EQ(BoardProbe::seen.size(), 3u);
  EXPECT_EQ(BoardProbe::seen[2].GameMode, GameMode::Easy);
  EXPECT_EQ(BoardProbe::seen[2].Level.no, 7);
}

// The menu and the game scene are each up after a single frame, with the flag on or off and with a
// delay of 5, 2 or 0.
TEST_F(SceneFlow, TheLoadingFlagChangesNothing) {
  h.start();
  for (const bool loading : {true, false}) {
    SCOPED_TRACE(loading);
    GameManager::LoadScene("MainMenu", loading, loading ? 5.0f : 0.0f);
    h.frames(1);
    EXPECT_EQ(h.world().scene_name(), "MainMenu");
    GameManager::LoadScene("Main", loading, 2);
    h.frames(1);
    EXPECT_EQ(h.world().scene_name(), "Main");
  }
}

// Starting raises the rate from 30 to 60. The 25 set afterwards is a marker: had the second
// manager from the reloaded splash applied its own rate, it would read 60 again.
TEST_F(SceneFlow, TheFirstManagerSetsTheFrameRateAndALaterOneChangesNothing) {
  engine::Time::set_target_frame_rate(30);
  h.start();
  EXPECT_EQ(engine::Time::target_frame_rate(), 60);
  const engine::Ref<GameManager> first = GameManager::Instance();

  engine::Time::set_target_frame_rate(25);
  h.load("Splash");
  EXPECT_EQ(engine::Time::target_frame_rate(), 25);
  EXPECT_EQ(GameManager::Instance().get(), first.get());
  EXPECT_EQ(h.world().find_components<GameManager>().size(), 1u);
}

TEST_F(SceneFlow, TheGameCountStartsAtZeroAndIsKept) {
  EXPECT_EQ(GameManager::TOTAL_GAME_COUNT(), 0);
  GameManager::TOTAL_GAME_COUNT(3);
  h.reopen_store();
  EXPECT_EQ(GameManager::TOTAL_GAME_COUNT(), 3);
}
