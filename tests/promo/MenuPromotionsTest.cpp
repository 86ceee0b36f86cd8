/*
 * Drives the game's menu and asks the UI hit test which element a tap would reach: the promo slot
 * on the open menu, nothing behind the rate prompt, and the level grid again once the prompt is
 * dismissed. The fixture starts the menu, steps frames until the prompt comes up and probes
 * elements at their centres. A second, parameterised suite walks through the same two states to
 * save pictures, and skips itself unless a folder is given.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "platform/UiRect.h"
#include "tests/menu/MenuSession.h"
#include "tests/promo/PromoSession.h"

namespace {

// The promotions in the menu as the game builds it.
class MenuPromotions : public menu_test::MenuSession {
 protected:
  // The base session is already built when this runs and still exists when the destructor repeats
  // the call, so a new launch stands on both sides of each test.
  MenuPromotions() { promo_test::new_launch(); }
  ~MenuPromotions() override { promo_test::new_launch(); }

  void start_menu() {
    start(menu_test::level_file(6), menu_test::level_file(6), menu_test::level_file(6));
    settle();
  }
  bool prompt_shown() { return named("RateUsPanel").active_in_hierarchy(); }
  void wait_for_prompt() {
    // Gives up after 61 * 60 = 3660 frames, so a prompt that does not come fails here instead of
    // hanging. A failed ASSERT leaves just this helper, and the calling test carries on.
    for (int frame = 0; frame < 61 * 60 && !prompt_shown(); ++frame) h.frames(1);
    ASSERT_TRUE(prompt_shown());
    settle();
  }
  // What a tap on the middle of `name` would reach, by name ("" for nothing).
  std::string tap_on(const std::string& name) {
    const auto rect = named(name).get<engine::UiRect>()->screen_rect();
    // Throws instead of returning "", which callers read as a tap that reaches nothing.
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

// Saves the menu with the slot and with the prompt as PNG files, for a person to look at:
//   DECANT_PROMO_SHOTS=/some/dir ./test_promo --gtest_filter='*PromoScreenshots*'
class PromoScreenshots : public MenuPromotions,
                         public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PromoScreenshots, SlotAndPrompt) {
  const char* dir = std::getenv("DECANT_PROMO_SHOTS");
  if (!dir) GTEST_SKIP() << "set DECANT_PROMO_SHOTS to a folder to write the screenshots";
  std::filesystem::create_directories(dir);
  const auto [w, hgt] = GetParam();
  engine::HeadlessApp app(world(), {.width = w, .height = hgt, .screenshot_path = ""});
  start_menu();
  const std::string size = std::to_string(w) + "x" + std::to_string(hgt);
  app.step_frames(120);
  app.screenshot((std::filesystem::path(dir) / ("promo_slot_" + size + ".png")).string());
  wait_for_prompt();
  // The wait steps h, not app, so app takes a frame of its own before the picture.
  app.step_frames(1);
  app.screenshot((std::filesystem::path(dir) / ("promo_rate_us_" + size + ".png")).string());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PromoScreenshots,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920},
                                           std::pair{1280, 720}),
                         [](const auto& info) {
                           // Test names may hold just letters, digits and underscores, hence the
                           // "x" in 540x960.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
