/*
 * Checks on several screen sizes that the heads-up display, the completion card and the settings
 * card stay on the screen, keep clear of each other and stay big enough to hit. Each round builds
 * a HudSession and a HeadlessApp over the same world with the same size, brings up the view, then
 * compares widget rectangles in screen pixels through overlap() and inside(). The screenshots are
 * a by-product for the eye and no expectation depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "platform/BoxArea.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using engine::IntVec2;
using engine::ScreenRect;

// Strict comparisons, so rectangles that merely share an edge do not overlap: with a from 0 to 10
// and b starting at 10, the test 10 < 10 fails.
bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges count as inside: a widget that ends exactly at the border, such as x 500 and width 40 in a
// box 540 wide, still fits.
bool inside(const ScreenRect& r, const ScreenRect& box) {
  return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w && r.y + r.h <= box.y + box.h;
}

ScreenRect whole(IntVec2 screen) { return {0, 0, float(screen.x), float(screen.y)}; }

// Cuts the fractions off for the message, so a printed rectangle can look as if it fits when the
// float comparison says it does not.
std::string describe(const ScreenRect& r) {
  return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
         std::to_string(int(r.w)) + " x " + std::to_string(int(r.h)) + ")";
}

engine::HeadlessOptions options_for(IntVec2 screen) {
  engine::HeadlessOptions options;
  options.width = screen.x;
  options.height = screen.y;
  return options;
}

// Screenshots go to the folder named by DECANT_HUD_SHOTS, when it is set.
void shoot(engine::HeadlessApp& app, const std::string& name) {
  if (const char* dir = std::getenv("DECANT_HUD_SHOTS"))
    app.screenshot(std::string(dir) + "/" + name + ".png");
}

std::string size_of(IntVec2 screen) {
  return std::to_string(screen.x) + "x" + std::to_string(screen.y);
}

// Two portrait sizes of the same shape, one twice the other, and a landscape one.
const IntVec2 kScreens[] = {{540, 960}, {1080, 1920}, {1280, 720}};

// The bottles' tap areas on the screen.
std::vector<ScreenRect> bottles(hud_test::HudSession& s) {
  std::vector<ScreenRect> out;
  const auto& eye = *s.board()._camera;
  for (const auto& holder : s.board().Holders()) {
    const engine::Bounds box = holder->entity().get<engine::BoxArea>()->bounds();
    // The corners that are lowest and highest in the world may swap places on the screen, so the
    // rectangle takes the smaller coordinate and the absolute difference: y values of 700 and 300
    // give y 300 and height 400.
    const engine::Vec2 a = eye.world_to_screen(box.min());
    const engine::Vec2 b = eye.world_to_screen(box.max());
    out.push_back(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  return out;
}

TEST(HudLayout, TheBarsStayOnScreenClearOfTheBottlesAndOfEachOther) {
  const char* buttons[] = {"PauseButton", "RestartButton", "UndoButton",
                           "RedoButton",  "HintButton",    "ExtraBottleButton"};
  struct Level {
    GameMode mode;
    int no;
  };
  for (const IntVec2 screen : kScreens) {
    for (const Level level :
         {Level{GameMode::Easy, 1}, Level{GameMode::Normal, 12}, Level{GameMode::Hard, 40}}) {
      hud_test::HudSession s({.screen = screen, .shipped_levels = true});
      engine::HeadlessApp app(s.world(), options_for(screen));
      s.play(level.mode, level.no);
      app.step_frames(2);
      SCOPED_TRACE(size_of(screen) + " " + GameModeName(level.mode) + " " +
                   std::to_string(level.no));
      std::vector<std::string> shown(std::begin(buttons), std::end(buttons));
      shown.push_back("LevelBadge");
      // The tutorial text shows on the first level only; a hidden one must not count as covering
      // anything.
      if (s.named("TutorialText").active_self()) shown.push_back("TutorialText");
      const ScreenRect whole{0, 0, float(screen.x), float(screen.y)};
      for (const std::string& name : shown) {
        const ScreenRect r = s.rect(name);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= whole.w && r.y + r.h <= whole.h)
            << name << " " << describe(r) << " leaves the screen";
        for (const ScreenRect& bottle : bottles(s))
          EXPECT_FALSE(overlap(r, bottle))
              << name << " " << describe(r) << " covers a bottle at " << describe(bottle);
        for (const std::string& other : shown) {
          // Comparing the names takes each pair once and never a widget with itself: "HintButton"
          // is checked against "UndoButton" in the round of "UndoButton".
          if (other < name) {
            EXPECT_FALSE(overlap(r, s.rect(other))) << name << " overlaps " << other;
          }
        }
      }
      // Only the buttons are held to the 48 pixels; the badge and the tutorial text just have to
      // fit.
      for (const char* name : buttons) EXPECT_GE(s.rect(name).h, 48.0f) << name;
      shoot(app,
            "hud-" + size_of(screen) + "-" + GameModeName(level.mode) + std::to_string(level.no));
      // One picture of the pause panel for each screen, from its level 1 round; nothing is
      // asserted about it.
      if (level.no == 1) {
        s.click("PauseButton");
        app.step_frames(90);
        shoot(app, "paused-" + size_of(screen));
      }
    }
  }
}

TEST(HudLayout, TheCompletionPanelFitsEveryScreen) {
  for (const IntVec2 screen : kScreens) {
    hud_test::HudSession s({.screen = screen});
    engine::HeadlessApp app(s.world(), options_for(screen));
    s.play(GameMode::Easy, 2);
    s.win();
    s.h().seconds(1.3f);
    shoot(app, "celebration-" + size_of(screen));
    // Together with the 1.3 seconds above this makes 3.8 after the pour, by which time the
    // completion panel is up and its card can be measured.
    s.h().seconds(2.5f);
    SCOPED_TRACE(size_of(screen));
    const ScreenRect card = s.rect("CompleteCard");
    EXPECT_TRUE(inside(card, whole(screen))) << describe(card);
    for (const char* name : {"ContinueButton", "RewardContinueButton", "MenuButton"})
      EXPECT_GE(s.rect(name).h, 48.0f) << name;
    shoot(app, "complete-" + size_of(screen));
  }
}

TEST(HudLayout, TheSettingsCardFitsEveryScreenWithEveryRow) {
  for (const IntVec2 screen : kScreens) {
    hud_test::HudSession s({.screen = screen});
    engine::HeadlessApp app(s.world(), options_for(screen));
    s.play(GameMode::Easy, 1);
    ASSERT_TRUE(s.click("PauseButton"));
    // The pause panel needs time to open before its settings button is clicked, and the settings
    // card needs the same before it is measured.
    s.h().seconds(1);
    ASSERT_TRUE(s.click("PauseSettingsButton"));
    s.h().seconds(1);
    SCOPED_TRACE(size_of(screen));
    const ScreenRect card = s.rect("SettingsCard");
    EXPECT_TRUE(inside(card, whole(screen))) << describe(card);
    const std::vector<std::string> rows = {
        "SettingSound",         "SettingMusic",   "SettingSymbols", "SettingPourSpeed",
        "SettingReducedMotion", "SettingKeyTags", "SettingDeadEnd", "ResetProgressButton"};
    for (const std::string& name : rows) {
      const ScreenRect r = s.rect(name);
      // The card was found to fit the screen above, so a row inside the card is on the screen too.
      EXPECT_TRUE(inside(r, card))
          << name << " " << describe(r) << " leaves the card " << describe(card);
      // The rows have a lower limit than the 48 pixels of the buttons in the other tests.
      EXPECT_GE(r.h, 28.0f) << name << " is too small to hit";
      for (const std::string& other : rows) {
        if (other < name) {
          EXPECT_FALSE(overlap(r, s.rect(other))) << name << " overlaps " << other;
        }
      }
    }
    shoot(app, "settings-" + size_of(screen));
  }
}

}  // namespace
