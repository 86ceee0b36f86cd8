/*
 * Tests when the rating prompt appears, what its two buttons do and how it behaves across scene
 * changes. Each test seeds the random source through open_menu, so the moment the prompt draws can
 * be worked out beforehand and compared with the simulated time. Whether the prompt may still show
 * is kept in static SetBool state that outlives a scene, which is why loops call new_launch before
 * they open the menu again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "newscrepts/SetBool.h"
#include "tests/newscrepts/promo/PromoSession.h"

namespace {

using promo_test::new_launch;
using promo_test::PromoSession;

class RateUs : public PromoSession {
 protected:
  // Steps until the prompt shows, for at most `limit` seconds; the seconds it took.
  float seconds_until_shown(float limit) {
    // Counts the time of the steps taken here, at 60 frames a second; a prompt that already shows
    // gives zero.
    float waited = 0;
    while (!prompt_shown() && waited < limit) {
      h.frames(1);
      waited += 1.0f / 60.0f;
    }
    return waited;
  }
  void expect_closed_for_the_run() {
    EXPECT_FALSE(SetBool::canShowPanel);
    // Seventy seconds outlasts both the longest first wait, 60 seconds, and the 10 seconds after
    // "Later".
    h.seconds(70);
    EXPECT_FALSE(prompt_shown());
    open_menu(5);
    h.seconds(70);
    EXPECT_FALSE(prompt_shown()) << "the prompt came back after the scene was loaded again";
  }
};

TEST_F(RateUs, FirstShowsAtTheMomentDrawnBetweenOneAndSixtySeconds) {
  for (const std::uint64_t seed : {1u, 2u, 7u, 42u, 2024u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const float drawn = first_show_after(seed);
    ASSERT_GE(drawn, 1.0f);
    ASSERT_LE(drawn, 60.0f);
    // The rounds share one fixture, so the run's state has to be reset by hand.
    new_launch();
    open_menu(seed);
    EXPECT_FALSE(prompt_shown()) << "the prompt starts hidden";
    // For a drawn moment of 20 seconds the prompt must be hidden at 19.95 and shown at 20.05; the
    // margin absorbs frame rounding.
    h.seconds(drawn - 0.05f);
    EXPECT_FALSE(prompt_shown());
    h.seconds(0.1f);
    EXPECT_TRUE(prompt_shown());
  }
}

TEST_F(RateUs, LaterOnceBringsThePromptBackAfterTenSecondsAndTwiceClosesItForTheRun) {
  open_menu(3);
  seconds_until_shown(61);
  ASSERT_TRUE(prompt_shown());

  ASSERT_TRUE(click("LaterButton"));
  EXPECT_FALSE(prompt_shown());
  EXPECT_EQ(SetBool::i, 1);
  EXPECT_TRUE(SetBool::canShowPanel);
  EXPECT_EQ(h.log().count("value of i"), 1);
  EXPECT_TRUE(h.log().saw("value of i0"));
  // The two steps put the checks at 9.9 and 10.1 seconds, on either side of the 10 second wait.
  h.seconds(9.9f);
  EXPECT_FALSE(prompt_shown());
  h.seconds(0.2f);
  EXPECT_TRUE(prompt_shown());

  ASSERT_TRUE(click("LaterButton"));
  EXPECT_FALSE(prompt_shown());
  EXPECT_EQ(h.log().count("value of i"), 1) << "the second press only closes";
  expect_closed_for_the_run();
  EXPECT_TRUE(opened().empty());
}

TEST_F(RateUs, RateOpensTheGamesOwnPageAndClosesThePromptFromEitherEligibleState) {
  for (const int laters : {0, 1}) {
    SCOPED_TRACE(std::to_string(laters) + " press(es) of Later first");
    new_launch();
    open_menu(11);
    seconds_until_shown(61);
    for (int n = 0; n < laters; ++n) {
      ASSERT_TRUE(click("LaterButton"));
      // Eleven seconds is enough for the prompt to return after "Later".
      seconds_until_shown(11);
    }
    ASSERT_TRUE(prompt_shown());
    // The opener keeps its list from one round to the next, so the growth is checked and not the
    // total.
    const std::size_t before = opened().size();
    ASSERT_TRUE(click("RateButton"));
    EXPECT_FALSE(prompt_shown());
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), address("own_page"));
    expect_closed_for_the_run();
  }
}

// Leaving the scene ends the wait of the scene's prompt; coming back schedules a new one.
TEST_F(RateUs, LeavingTheSceneCancelsAPendingShowing) {
  struct Case {
    const char* name;
    bool after_later;  // leave during the 10 seconds after "Later", else during the first wait
  };
  for (const Case& c : {Case{"first wait", false}, Case{"after Later", true}}) {
    SCOPED_TRACE(c.name);
    new_launch();
    // What the first scene schedules comes due long before the new scene's prompt may show.
    const std::uint64_t early_seed = seed_showing_between(5, 20);
    // The old showing falls due by 20 seconds at the latest, while the new prompt cannot show
    // before 45, so a showing in between can come only from the scene that was left.
    const std::uint64_t late_seed = seed_showing_between(45, 60);
    const float early = first_show_after(early_seed);
    const float late = first_show_after(late_seed);
    open_menu(early_seed);
    float due = early;
    if (c.after_later) {
      seconds_until_shown(61);
      ASSERT_TRUE(click("LaterButton"));
      due = 10;
    }
    // With a first moment of 10 seconds, the scene is left after 5, and the check comes 10 seconds
    // into the new one: 5 seconds after the old showing would have come.
    h.seconds(due / 2);
    open_menu(late_seed);
    h.seconds(due / 2 + 5);
    EXPECT_FALSE(prompt_shown()) << "a showing of the scene that was left came through";
    // The new prompt counts from its own scene's start, so the time already spent in that scene is
    // taken off its moment.
    EXPECT_NEAR(seconds_until_shown(61), late - (due / 2 + 5), 0.1f);
    ASSERT_TRUE(prompt_shown());
    if (c.after_later) {
      // The run remembers the first press: this one closes the prompt.
      ASSERT_TRUE(click("LaterButton"));
      EXPECT_EQ(h.log().count("value of i"), 1);
      expect_closed_for_the_run();
    }
    // The next round counts "value of i" from zero again.
    h.log().clear();
  }
}

TEST_F(RateUs, ThePromptKeepsClicksFromTheMenuBeneathAndItsButtonsOnlyWorkWhileShown) {
  open_menu(3);
  // The buttons exist from the start but take no click while the prompt is hidden.
  EXPECT_FALSE(click("LaterButton"));
  EXPECT_FALSE(click("RateButton"));
  EXPECT_TRUE(opened().empty());
  EXPECT_EQ(SetBool::i, 0);
  const auto slot = named("PromoButton1").get<engine::UiRect>()->screen_rect();
  ASSERT_TRUE(slot);
  const engine::Vec2 on_slot{slot->x + slot->w / 2, slot->y + slot->h / 2};
  EXPECT_EQ(ui.target_at(world(), on_slot), named("PromoButton1").ref());
  seconds_until_shown(61);
  ASSERT_TRUE(prompt_shown());
  // No target at all is expected: the prompt blocks the point without taking the click itself.
  EXPECT_FALSE(ui.target_at(world(), on_slot)) << "the menu took a click through the prompt";
}

}  // namespace
