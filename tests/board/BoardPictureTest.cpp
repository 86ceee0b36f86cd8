// Writes pictures of the board for a person to judge:
//   DECANT_BOARD_PREVIEW=/some/dir ./test_board --gtest_filter='BoardPicture.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "tests/board/BoardSession.h"

namespace {

using board_test::BoardSession;

// An unset variable gives an empty path, which the test takes as the signal to skip.
std::filesystem::path preview_dir() {
  const char* dir = std::getenv("DECANT_BOARD_PREVIEW");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// Captures four states of one board. Time advances through the session while the app only takes
// the pictures, so each picture shows the board as the preceding frames left it.
void shoot(GameMode mode, int no, int width, int height, const std::string& name) {
  const std::filesystem::path dir = preview_dir();
  BoardSession s(mode, no, {.screen = {width, height}});
  engine::HeadlessOptions options;
  options.width = width;
  options.height = height;
  engine::HeadlessApp app(s.h().world(), options);
  app.screenshot((dir / (name + "_rest.png")).string());
  // Lift the first bottle, then pour it into the first one that takes it.
  s.tap_bottle(0);
  s.h().frames(15);
  app.screenshot((dir / (name + "_lifted.png")).string());
  const int n = static_cast<int>(s.board().Holders().size());
  // Starts at 1 because bottle 0 is the lifted one. If no bottle accepts the pour, nothing more is
  // tapped and the later pictures are still written.
  for (int k = 1; k < n; ++k) {
    Bottle_Holder& target = s.bottle(k);
    // An empty target is accepted before its top band would be read. For the colour comparison
    // bottle 0 must hold at least one band.
    if (!target.TopLiquid() || (!target.IsFull() && target.TopLiquid()->GId() == s.bottle(0).TopLiquid()->GId())) {
      s.tap_bottle(k);
      break;
    }
  }
  s.h().frames(24);
  app.screenshot((dir / (name + "_pour.png")).string());
  s.h().seconds(1);
  s.board().addbottle();
  s.h().frames(2);
  app.screenshot((dir / (name + "_extra.png")).string());
}

void shoot_full_effect() {
  const std::filesystem::path dir = preview_dir();
  // Units are listed from the bottom up, so the 3 on top of {5, 3} becomes the fourth unit of {3,
  // 3, 3}.
  BoardSession s({{3, 3, 3}, {5, 3}, {2}, {}});
  engine::HeadlessApp app(s.h().world());
  s.tap_bottle(1);
  s.h().frames(2);
  s.tap_bottle(0);
  s.h().seconds(1.05f);
  // The pictures fall about 1.05, 1.30 and 1.55 seconds after the second tap.
  for (int k = 0; k < 3; ++k) {
    app.screenshot((dir / ("full_effect_" + std::to_string(k) + ".png")).string());
    s.h().seconds(0.25f);
  }
}

TEST(BoardPicture, WritesBoardsInEveryLayout) {
  if (preview_dir().empty()) GTEST_SKIP() << "set DECANT_BOARD_PREVIEW to a folder for the pictures";
  std::filesystem::create_directories(preview_dir());
  shoot(GameMode::Easy, 1, 540, 960, "easy1");
  shoot(GameMode::Easy, 5, 540, 960, "easy5");
  shoot(GameMode::Normal, 30, 540, 960, "normal30");
  shoot(GameMode::Hard, 60, 540, 960, "hard60");
  shoot(GameMode::Easy, 5, 1280, 720, "easy5_wide");
  shoot_full_effect();
}

}  // namespace
