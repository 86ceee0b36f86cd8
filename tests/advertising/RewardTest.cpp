#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MainScene.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/RewardDelivery.h"
#include "tests/advertising/AdFixture.h"

using engine::AdFormat;

namespace {

// A game scene with its board ("LevelManager"), or a menu without one; and a rewarded
// advertisement loaded and ready to be earned.
class Reward : public ads_test::AdSession {
 protected:
  Reward() {
    Level_Manager::addbottlecheck = false;
    GameManager::LoadGameData(
        {GameMode::Easy,
         Level(1, {LevelColumn({0, 1, 0, 1}), LevelColumn({1, 0, 1, 0}), LevelColumn({0, 1})})});
    h.add_scene("Splash", [](engine::World& w) {
      w.create("Ads_Manager").add<Ads_Manager>();
      RewardDelivery::Connect();
    });
    h.add_scene("Main", content::build_board);
    h.add_scene("MainMenu", [](engine::World&) {});
    h.start();
  }
  ~Reward() override { Level_Manager::addbottlecheck = false; }

  std::size_t bottles() const {
    const auto board = Level_Manager::Instance();
    return board ? board->Holders().size() : 0;
  }
  // Shows the rewarded advertisement, watches it to the end and closes it.
  void earn() {
    controller().ShowRewardedAds();
    h.frames(1);
    ASSERT_EQ(net.on_screen(), AdFormat::Rewarded);
    net.finish_countdown();
    h.log().clear();
    net.close_ad();
    h.frames(1);
  }
};

TEST_F(Reward, TheExtraBottleComesWithTheRewardAndClearsItsFlag) {
  h.load("Main");
  ASSERT_EQ(bottles(), 2u);
  Level_Manager::Instance()->showwww();  // sets the flag and asks for the advertisement
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  ASSERT_EQ(net.on_screen(), AdFormat::Rewarded);
  net.finish_countdown();
  h.log().clear();
  net.close_ad();
  h.frames(1);
  EXPECT_EQ(bottles(), 3u);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
  EXPECT_EQ(h.log().texts().back(), "Reward");
}

TEST_F(Reward, ARewardWithNoFlagSetOnlyWritesItsLogLine) {
  h.load("Main");
  earn();
  EXPECT_EQ(bottles(), 2u);
  EXPECT_EQ(h.log().texts(), std::vector<std::string>{"Reward"});
}

TEST_F(Reward, ARewardClosedEarlyGrantsNothingAndTheFlagWaitsForTheNextOne) {
  h.load("Main");
  Level_Manager::addbottlecheck = true;
  controller().ShowRewardedAds();
  h.seconds(4.5f);
  net.close_ad();
  h.frames(1);
  EXPECT_EQ(bottles(), 2u);
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  EXPECT_EQ(lines("Reward"), 0);

  h.frames(1);  // the reload after the close
  earn();
  EXPECT_EQ(bottles(), 3u);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
}

TEST_F(Reward, ARewardWithNoBoardInTheSceneKeepsTheBottleOwed) {
  h.load("MainMenu");
  Level_Manager::addbottlecheck = true;
  earn();
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  EXPECT_EQ(h.log().texts(),
            (std::vector<std::string>{
                "The extra bottle stays owed: no \"LevelManager\" with a board in this scene",
                "Reward"}));
  // The next reward in a game scene pays it out.
  h.load("Main");
  earn();
  EXPECT_EQ(bottles(), 3u);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
}

TEST_F(Reward, AShowRequestWithNothingLoadedLeavesTheFlagForTheNextReward) {
  h.load("Main");
  // Use up the advertisement loaded at start-up; its reload takes a second.
  net.set_latency(1);
  net.show_rewarded(ads_test::kRewarded);
  h.frames(1);
  net.close_ad();
  h.frames(1);
  ASSERT_FALSE(net.rewarded_ready(ads_test::kRewarded));

  Level_Manager::Instance()->showwww();
  h.frames(1);
  EXPECT_FALSE(net.on_screen());
  EXPECT_TRUE(Level_Manager::addbottlecheck);
  EXPECT_EQ(bottles(), 2u);

  h.seconds(1);
  earn();
  EXPECT_EQ(bottles(), 3u);
  EXPECT_FALSE(Level_Manager::addbottlecheck);
}

}  // namespace
