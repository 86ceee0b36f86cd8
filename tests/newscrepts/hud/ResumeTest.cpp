// A level left part-way is offered back when it is started again, with its undo history; the
// offer is never made for a board that no longer fits its level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/JsonTree.h"
#include "newscrepts/ResumeOffer.h"
#include "newscrepts/ResumeStore.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using hud_test::HudSession;
using Units = std::vector<std::vector<int>>;
using Json = nlohmann::json;

// Easy 1 as shipped: two bottles to sort, two empty ones, and the extra bottle's empty column.
const Units kStart = {{0, 3, 3, 3}, {3, 0, 0, 0}, {}, {}};
const std::string kKey = "decant.resume.Easy";

struct ResumeTest : ::testing::Test {
  HudSession s{{.shipped_levels = true}};

  Units units() {
    Units out;
    for (const auto& holder : s.board().Holders()) {
      std::vector<int> bottle;
      for (const LiquidData& band : holder->Bands())
        bottle.insert(bottle.end(), static_cast<std::size_t>(band.value), band.groupId);
      out.push_back(bottle);
    }
    return out;
  }
  void pour(int from, int to) {
    s.h().tap(s.screen_of(from));
    s.h().frames(12);
    s.h().tap(s.screen_of(to));
    s.h().seconds(1.5f);
  }
  void undo() {
    s.board().OnClickUndo();
    s.h().frames(2);
  }
  void leave() { s.h().load("MainMenu"); }
  bool saved() { return s.h().store().has_key(kKey); }
};

TEST_F(ResumeTest, ContinueBringsBackTheBoardTheExtraBottleAndEveryUndo) {
  s.play(GameMode::Easy, 1);
  pour(0, 2);
  s.board().addbottle();
  pour(1, 4);
  const Units left = {{0}, {3}, {3, 3, 3}, {}, {0, 0, 0}};
  ASSERT_EQ(units(), left);
  leave();

  s.play(GameMode::Easy, 1);
  ASSERT_TRUE(ResumeOffer::Shown());
  EXPECT_EQ(s.text("PopupButton0Label"), "Continue where you left off");
  EXPECT_EQ(s.text("PopupButton1Label"), "Start again");
  EXPECT_FALSE(s.named("PopupButton2").active_self());
  ASSERT_TRUE(s.click("PopupButton0"));
  s.h().seconds(1);
  EXPECT_FALSE(ResumeOffer::Shown());
  EXPECT_EQ(units(), left);
  EXPECT_EQ(s.board().Attempt().Moves(), 2) << "the pours that stand come back with the board";

  undo();
  EXPECT_EQ(units(), (Units{{0}, {3, 0, 0, 0}, {3, 3, 3}, {}, {}}));
  undo();
  EXPECT_EQ(units(), (Units{{0, 3, 3, 3}, {3, 0, 0, 0}, {}, {}, {}}));
  EXPECT_FALSE(s.board().HaveUndo());
  // The extra bottle stays earned, so the board is still kept with it.
  EXPECT_TRUE(saved());
}

TEST_F(ResumeTest, StartAgainGivesTheLevelAfreshAndForgetsTheBoard) {
  s.play(GameMode::Easy, 1);
  pour(0, 2);
  pour(1, 0);
  leave();
  s.play(GameMode::Easy, 1);
  ASSERT_TRUE(ResumeOffer::Shown());
  ASSERT_TRUE(s.click("PopupButton1"));
  s.h().seconds(1);
  EXPECT_EQ(units(), kStart);
  EXPECT_FALSE(s.board().HaveUndo());
  EXPECT_FALSE(saved());
  leave();
  s.play(GameMode::Easy, 1);
  EXPECT_FALSE(ResumeOffer::Shown());
}

TEST_F(ResumeTest, WinningRestartingOrUndoingEverythingLeavesNothingToOffer) {
  const std::vector<std::pair<std::string, std::function<void(ResumeTest&)>>> endings = {
      {"won",
       [](ResumeTest& t) {
         t.pour(1, 0);
         t.pour(1, 2);
       }},
      {"restarted",
       [](ResumeTest& t) {
         ASSERT_TRUE(t.s.click("RestartButton"));
         t.s.h().frames(2);
       }},
      {"undone", [](ResumeTest& t) { t.undo(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    s.play(GameMode::Easy, 1);
    pour(0, 2);
    ASSERT_TRUE(saved());
    end(*this);
    EXPECT_FALSE(saved());
    leave();
    s.play(GameMode::Easy, 1);
    EXPECT_FALSE(ResumeOffer::Shown());
    EXPECT_EQ(units(), kStart);
  }
}

TEST_F(ResumeTest, ABoardWaitsForItsOwnLevelAndEachModeKeepsItsOwn) {
  s.play(GameMode::Easy, 1);
  pour(0, 2);
  s.play(GameMode::Easy, 2);
  EXPECT_FALSE(ResumeOffer::Shown());
  s.play(GameMode::Hard, 1);
  pour(0, static_cast<int>(s.board().Holders().size()) - 1);
  s.play(GameMode::Easy, 1);
  EXPECT_TRUE(ResumeOffer::Shown());
  EXPECT_TRUE(s.h().store().has_key("decant.resume.Hard"));
}

// The offer belongs to the level it names: another level started over it takes it away,
// unanswered, and the board stays kept for its own level.
TEST_F(ResumeTest, AnOfferLeftUnansweredGoesWithItsLevel) {
  s.play(GameMode::Hard, 1);
  pour(0, static_cast<int>(s.board().Holders().size()) - 1);
  s.play(GameMode::Easy, 1);
  pour(0, 2);
  leave();
  s.play(GameMode::Easy, 1);
  ASSERT_TRUE(ResumeOffer::Shown());
  s.play(GameMode::Easy, 2);
  s.h().seconds(1);
  EXPECT_FALSE(ResumeOffer::Shown());
  EXPECT_TRUE(saved());
  s.play(GameMode::Easy, 1);
  ASSERT_TRUE(ResumeOffer::Shown());
  // Straight from one offer to another level's: the new one stays, and names its level.
  s.play(GameMode::Hard, 1);
  s.h().seconds(1);
  EXPECT_TRUE(ResumeOffer::Shown());
}

// What a changed level file, a damaged store or another game's record leaves behind: each
// is dropped with one warning naming what it was, and the level starts as it always did.
TEST_F(ResumeTest, ABoardThatNoLongerFitsIsDroppedWithOneLine) {
  const std::vector<std::pair<std::string, std::function<void(Json&)>>> damage = {
      {"level file changed", [](Json& j) { j["fingerprint"] = "0123456789abcdef"; }},
      {"bottle count", [](Json& j) { j["bottles"].erase(2); }},
      {"colours", [](Json& j) { j["bottles"][0][0] = 7; }},
      {"overfull bottle",
       [](Json& j) {
         j["bottles"][2] = {3, 3, 3, 3, 3};
       }},
      {"undo history", [](Json& j) { j["undo"][0]["fromBefore"] = Json::array(); }},
      {"undo out of the board", [](Json& j) { j["undo"][0]["to"] = 9; }},
  };
  s.play(GameMode::Easy, 1);
  pour(0, 2);
  const std::string good = s.h().store().get_string(kKey);
  for (const auto& [name, spoil] : damage) {
    SCOPED_TRACE(name);
    Json record = Json::parse(good);
    spoil(record);
    s.h().store().set_string(kKey, record.dump());
    s.h().log().clear();
    s.play(GameMode::Easy, 1);
    EXPECT_FALSE(ResumeOffer::Shown());
    EXPECT_EQ(units(), kStart);
    EXPECT_EQ(s.h().log().count("The saved board of Easy level 1 no longer fits the level"), 1);
    EXPECT_FALSE(saved());
  }
  for (const std::string unreadable : {"{not json", R"({"version": 2})", R"([1, 2])"}) {
    SCOPED_TRACE(unreadable);
    s.h().store().set_string(kKey, unreadable);
    s.h().log().clear();
    s.play(GameMode::Easy, 1);
    EXPECT_FALSE(ResumeOffer::Shown());
    EXPECT_EQ(s.h().log().count("The saved board under \"decant.resume.Easy\" cannot be read"), 1);
    EXPECT_FALSE(saved());
  }
}

}  // namespace
