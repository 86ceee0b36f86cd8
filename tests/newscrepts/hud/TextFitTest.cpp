// The longest texts of the display stay on their plates: drawn with and without its letters,
// a plate's picture differs only inside the face it is printed on, in every window shape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "tests/newscrepts/hud/HudSession.h"

namespace {

using engine::IntVec2;
using engine::ScreenRect;

struct Plate {
  std::string name;  // the widget whose face carries the text
  std::string text;  // the entity with the UiText
  // How far the face lies inside the widget, in parts of the widget's height: the art's
  // shadow and raised edge take the rest.
  float side, top, bottom;
};

// Letters drawn outside `face`: pixels that change when the text is hidden, anywhere in the
// widget or a plate's height around it.
int spilled_pixels(engine::HeadlessApp& app, engine::UiText& text, const ScreenRect& widget,
                   const ScreenRect& face) {
  const engine::Image with = app.capture();
  const float keep = text.color.a;
  text.color.a = 0;
  const engine::Image without = app.capture();
  text.color.a = keep;
  int spilled = 0;
  const int x0 = std::max(0, static_cast<int>(widget.x - widget.h));
  const int x1 = std::min(with.width, static_cast<int>(widget.x + widget.w + widget.h));
  const int y0 = std::max(0, static_cast<int>(widget.y - widget.h));
  const int y1 = std::min(with.height, static_cast<int>(widget.y + 2 * widget.h));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* a = with.pixel(x, y);
      const std::uint8_t* b = without.pixel(x, y);
      if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
      if (!face.contains({x + 0.5f, y + 0.5f})) ++spilled;
    }
  return spilled;
}

TEST(TextFit, TheLongestLevelAndButtonLabelsStayOnTheirFaces) {
  const std::vector<Plate> plates = {
      {"LevelBadge", "LevelText", 0.13f, 0.13f, 0.17f},
      {"PauseButton", "PauseButtonLabel", 0.1f, 0.12f, 0.2f},
      {"RestartButton", "RestartButtonLabel", 0.1f, 0.12f, 0.2f},
      {"UndoButton", "UndoButtonLabel", 0.1f, 0.12f, 0.2f},
      {"ExtraBottleButton", "ExtraBottleButtonLabel", 0.1f, 0.12f, 0.2f},
  };
  for (const IntVec2 screen : {IntVec2{540, 960}, IntVec2{1280, 720}, IntVec2{800, 800}}) {
    const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
    SCOPED_TRACE(size);
    hud_test::HudSession s({.screen = screen, .shipped_levels = true});
    engine::HeadlessOptions options;
    options.width = screen.x;
    options.height = screen.y;
    engine::HeadlessApp app(s.world(), options);
    // The last level has the widest number.
    s.play(GameMode::Hard, 300);
    app.step_frames(30);
    ASSERT_EQ(s.text("LevelText"), " LEVEL\n 300");
    if (const char* dir = std::getenv("DECANT_HUD_SHOTS"))
      app.screenshot(std::string(dir) + "/text-fit-" + size + ".png");
    for (const Plate& p : plates) {
      SCOPED_TRACE(p.name);
      const ScreenRect widget = s.rect(p.name);
      const ScreenRect face{widget.x + widget.h * p.side, widget.y + widget.h * p.top,
                            widget.w - 2 * widget.h * p.side, widget.h * (1 - p.top - p.bottom)};
      engine::UiText& text = *s.named(p.text).get<engine::UiText>();
      EXPECT_EQ(spilled_pixels(app, text, widget, face), 0);
      if (p.name == "LevelBadge") {
        // The same letters at twice the size, not allowed to shrink, do spill.
        const float size = text.size;
        text.shrink_to_fit = false;
        text.size *= 2;
        app.step();
        EXPECT_GT(spilled_pixels(app, text, widget, face), 0);
        text.shrink_to_fit = true;
        text.size = size;
        app.step();
      }
    }
  }
}

TEST(TextFit, ThePanelsButtonLabelsStayOnTheirFaces) {
  for (const IntVec2 screen : {IntVec2{540, 960}, IntVec2{1280, 720}, IntVec2{800, 800}}) {
    const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
    SCOPED_TRACE(size);
    hud_test::HudSession s({.screen = screen});
    engine::HeadlessOptions options;
    options.width = screen.x;
    options.height = screen.y;
    engine::HeadlessApp app(s.world(), options);
    s.play(GameMode::Easy, 2);
    const auto check = [&](const std::vector<std::string>& buttons) {
      for (const std::string& name : buttons) {
        SCOPED_TRACE(name);
        const ScreenRect widget = s.rect(name);
        const ScreenRect face{widget.x + widget.h * 0.1f, widget.y + widget.h * 0.12f,
                              widget.w - widget.h * 0.2f, widget.h * 0.68f};
        EXPECT_EQ(spilled_pixels(app, *s.named(name + "Label").get<engine::UiText>(), widget, face),
                  0);
      }
    };
    ASSERT_TRUE(s.click("PauseButton"));
    app.step_frames(90);
    check({"PauseResumeButton", "PauseMenuButton"});
    ASSERT_TRUE(s.click("PauseResumeButton"));
    app.step_frames(60);
    s.win();
    s.h().seconds(5);
    if (const char* dir = std::getenv("DECANT_HUD_SHOTS"))
      app.screenshot(std::string(dir) + "/text-fit-complete-" + size + ".png");
    // "Watch & Continue" is the longest label of the game.
    check({"ContinueButton", "RewardContinueButton", "MenuButton"});
  }
}

}  // namespace
