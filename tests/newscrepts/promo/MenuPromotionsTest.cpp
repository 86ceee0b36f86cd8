/*
 * Checks which element receives a tap when the promotions, the menu's panels and the rating prompt
 * lie over one another. The fixture starts the menu from level files, then asks the interface what
 * lies under the middle of a named element, so stacking is tested without clicking. The prompt's
 * state is static and is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/UiRect.h"
#include "tests/newscrepts/menu/MenuSession.h"
#include "tests/newscrepts/promo/PromoSession.h"

namespace {

// The promotions in the menu as the game builds it.
class MenuPromotions : public menu_test::MenuSession {
 protected:
  MenuPromotions() { promo_test::new_launch(); }
  ~MenuPromotions() override { promo_test::new_launch(); }

  void start_menu() {
    start(menu_test::level_file(6), menu_test::level_file(6), menu_test::level_file(6));
    settle();
  }
  bool prompt_shown() { return named("RateUsPanel").active_in_hierarchy(); }
  void wait_for_prompt() {
    // The wait is capped at 61 seconds of 60 frames, 3660 in all, one second beyond the latest
    // moment the prompt can draw.
    for (int frame = 0; frame < 61 * 60 && !prompt_shown(); ++frame) h.frames(1);
    ASSERT_TRUE(prompt_shown());
    settle();
  }
  // What a tap on the middle of `name` would reach, by name ("" for nothing).
  std::string tap_on(const std::string& name) {
    const auto rect = named(name).get<engine::UiRect>()->screen_rect();
    if (!rect) throw std::runtime_error(name + " is not on a canvas");
    const engine::Ref<engine::Entity> hit =
        ui.target_at(world(), {rect->x + rect->w / 2, rect->y + rect->h / 2});
    return hit ? hit->name() : "";
  }
};

TEST_F(MenuPromotions, TheSlotLiesUnderTheMenusPanelsAndThePromptAboveThemAll) {
  start_menu();
  EXPECT_EQ(tap_on("PromoButton1"), "PromoButton1");
  EXPECT_FALSE(prompt_shown());

  ASSERT_TRUE(click("PlayButton"));
  settle();
  EXPECT_NE(tap_on("PromoButton1"), "PromoButton1") << "the slot took a tap through the mode panel";
  ASSERT_TRUE(click("EasyButton"));
  // An ad may have come up after the click, and it has to go before the level grid is probed.
  if (net.on_screen()) net.close_ad();
  settle();
  ASSERT_EQ(tap_on("LevelTile1"), "LevelTile1");

  wait_for_prompt();
  EXPECT_EQ(tap_on("LevelTile1"), "") << "the level grid took a tap through the prompt";
  EXPECT_EQ(tap_on("LaterButton"), "LaterButton");
  EXPECT_EQ(tap_on("RateButton"), "RateButton");
  ASSERT_TRUE(click("LaterButton"));
  EXPECT_EQ(tap_on("LevelTile1"), "LevelTile1");
}

}  // namespace
