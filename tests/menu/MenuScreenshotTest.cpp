// Saves the menu's screens as PNG files at the three screen shapes the game is checked at,
// for a person to look at:
//   DECANT_MENU_SHOTS=/some/dir ./test_menu --gtest_filter='MenuScreenshots.*'
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless/HeadlessApp.h"
#include "newscrepts/MainMenu/GameModPanel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "tests/menu/MenuSession.h"

namespace {

// Walks the menu from the front screen through the modes to the levels, saving a picture of each,
// once per screen shape. No picture is compared with a reference: the assertions only check that
// the buttons could be clicked.
std::filesystem::path shots_dir() {
  const char* dir = std::getenv("DECANT_MENU_SHOTS");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

class MenuScreenshots : public menu_test::MenuSession,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuScreenshots, FrontModeAndLevelScreens) {
  const std::filesystem::path dir = shots_dir();
  // An unset variable and one set to an empty string both give an empty path, so either skips
  // before the menu is started.
  if (dir.empty()) GTEST_SKIP() << "set DECANT_MENU_SHOTS to a folder to write the screenshots";
  std::filesystem::create_directories(dir);
  const auto [w, hgt] = GetParam();
  engine::HeadlessApp app(world(), {.width = w, .height = hgt, .screenshot_path = ""});
  start(menu_test::level_file(60), menu_test::level_file(60), "");
  h.store().set_int("Easy_Level_Complete", 13);
  // The size goes into each file name so that the shapes don't overwrite each other: 540 by 960
  // would give menu_front_540x960.png.
  const std::string size = std::to_string(w) + "x" + std::to_string(hgt);
  app.step_frames(150);
  app.screenshot((dir / ("menu_front_" + size + ".png")).string());
  ASSERT_TRUE(click("PlayButton"));
  app.step_frames(120);
  app.screenshot((dir / ("menu_modes_" + size + ".png")).string());
  ASSERT_TRUE(click("EasyButton"));
  // An ad may be up after this click; it is closed before the frames that lead to the last
  // picture.
  if (net.on_screen()) net.close_ad();
  app.step_frames(60);
  app.screenshot((dir / ("menu_levels_" + size + ".png")).string());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreenshots, ::testing::ValuesIn(menu_test::kScreenShapes),
                         menu_test::shape_name);

}  // namespace
