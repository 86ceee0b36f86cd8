#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "newscrepts/MainMenu/MMenuPanel.h"
#include "tests/newscrepts/menu/MenuSession.h"
#include "tests/support/Harness.h"

namespace {

// A front screen with `count` cards, all shown as placed, so the first turn is visible.
class Cards : public ::testing::Test {
 protected:
  void build(int count) {
    h.add_scene("MainMenu", [this, count](engine::World& w) {
      auto& front = w.create("MenuPanel").add<MainMenu::MMenuPanel>();
      for (int i = 0; i < count; ++i)
        front.card.push_back(w.create("Card" + std::to_string(i)).ref());
    });
    h.start();
  }
  // The indices of the cards on show, in order.
  std::vector<int> shown() {
    std::vector<int> on;
    for (int i = 0;; ++i) {
      const engine::Ref<engine::Entity> c = h.world().find_any("Card" + std::to_string(i));
      if (!c) return on;
      if (c->active_self()) on.push_back(i);
    }
  }

  // Frames of 1/64 s add up to whole seconds exactly.
  testing_support::Harness h{1.0f / 64};
};

TEST_F(Cards, ACardEveryTwoSecondsWalksTheFirstFiveOnly) {
  build(6);
  h.seconds(1.9f);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // as placed until the first turn
  const std::vector<int> expected = {0, 1, 2, 3, 4, 0, 1};
  for (std::size_t turn = 0; turn < expected.size(); ++turn) {
    SCOPED_TRACE("at " + std::to_string(2 * (turn + 1)) + " s");
    h.seconds(0.2f);  // just past the turn
    EXPECT_EQ(shown(), std::vector<int>{expected[turn]});
    h.seconds(1.75f);  // just before the next one
    EXPECT_EQ(shown(), std::vector<int>{expected[turn]});
    h.seconds(0.05f);
  }
}

TEST_F(Cards, FewerThanFiveCardsLeaveTheMissingTurnsBlankAndTheRhythmGoesOn) {
  build(3);
  const std::vector<std::vector<int>> expected = {{0}, {1}, {2}, {}, {}, {0}};
  for (std::size_t turn = 0; turn < expected.size(); ++turn) {
    h.seconds(2.0f);
    h.frames(1);
    EXPECT_EQ(shown(), expected[turn]) << "turn " << turn;
  }
  EXPECT_TRUE(h.log().errors().empty());
}

// The scene's own cards: five tips, the first one up when the menu opens.
class MenuCards : public menu_test::MenuSession {};

TEST_F(MenuCards, TheMenuShowsFiveTipsInTurnStartingWithTheFirst) {
  start(menu_test::level_file(3), menu_test::level_file(3), menu_test::level_file(3));
  const auto& front = *world().find_component<MainMenu::MMenuPanel>();
  ASSERT_EQ(front.card.size(), 5u);
  EXPECT_TRUE(front.card[0]->active_self());
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(front.card[i]->active_self());
  h.seconds(4.2f);
  EXPECT_FALSE(front.card[0]->active_self());
  EXPECT_TRUE(front.card[1]->active_self());
}

}  // namespace
