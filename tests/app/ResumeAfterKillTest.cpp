// The board a player leaves part-way survives the game being killed, and a level file that
// changed in the meantime makes the game drop the board rather than offer it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/JsonTree.h"
#include "tests/app/GameProcess.h"
#include "tests/support/LogWatcher.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Easy 1 as shipped, two pours in: the first empties bottle 0's top band into bottle 2.
constexpr const char* kTwoPours = R"(start Easy 1
tap-bottle 0
tap-bottle 2
wait 1.2
tap-bottle 1
tap-bottle 0
wait 1.2
)";

struct ResumeProcessTest : ::testing::Test {
  testing_support::LogWatcher log;
  fs::path dir = fs::temp_directory_path() / ("decant-resume-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path script(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

// The bottles of the last `board` line of a run's output.
Json last_bottles(const std::string& out) {
  const std::size_t line = out.rfind("{\"bottles\"");
  if (line == std::string::npos) return nullptr;
  return Json::parse(out.substr(line, out.find('\n', line) - line))["bottles"];
}

TEST_F(ResumeProcessTest, AKilledGameOffersTheLastPoursBoardWithItsUndo) {
  // The board line is printed after the second pour has ended; the kill lands in the wait.
  const app_test::GameRun first =
      app_test::play_script(script("leave.script", std::string(kTwoPours) + "board\nwait 600\n"),
                            dir / "data", {.on_text = "\"bottles\""});
  ASSERT_TRUE(first.killed);
  const Json left = last_bottles(first.out);
  ASSERT_FALSE(left.is_null()) << first.out;

  const app_test::GameRun second = app_test::play_script(
      script("resume.script",
             "start Easy 1\nexpect-resume\nclick PopupButton0\nwait 1\nboard\n"
             "undo\nwait 0.5\nundo\nwait 0.5\nexpect-board [[0,3,3,3],[3,0,0,0],[],[]]\n"),
      dir / "data");
  EXPECT_EQ(second.exit_status, 0) << second.out;
  EXPECT_EQ(last_bottles(second.out), left);
}

TEST_F(ResumeProcessTest, AChangedLevelFileDropsTheBoardWithOneLineAndNoOffer) {
  fs::copy(DECANT_SOURCE_DIR "/levels", dir / "levels");
  const std::vector<std::string> levels = {"--levels", (dir / "levels").string()};
  const app_test::GameRun first =
      app_test::play_script(script("leave.script", kTwoPours), dir / "data", {}, levels);
  ASSERT_EQ(first.exit_status, 0) << first.out;

  // The designer swaps Easy 1's two full bottles: a different level of the same colours.
  const fs::path easy = dir / "levels" / "Easy.json";
  std::string text;
  {
    std::ifstream in(easy);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string was = R"({"values": [0, 3, 3, 3]}, {"values": [3, 0, 0, 0]})";
  const std::size_t at = text.find(was);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, was.size(), R"({"values": [3, 0, 0, 0]}, {"values": [0, 3, 3, 3]})");
  std::ofstream(easy) << text;

  // A board that takes the tap is one no offer covers.
  const app_test::GameRun second =
      app_test::play_script(script("again.script",
                                   "start Easy 1\ntap-bottle 1\ntap-bottle 2\nwait 1.2\n"
                                   "expect-board [[3,0,0,0],[0],[3,3,3],[]]\nprint-log\n"),
                            dir / "data", {}, levels);
  EXPECT_EQ(second.exit_status, 0) << second.out;
  const std::string line =
      "log: The saved board of Easy level 1 no longer fits the level (its level file changed); "
      "it is dropped and the level starts afresh\n";
  const std::size_t first_line = second.out.find(line);
  EXPECT_NE(first_line, std::string::npos) << second.out;
  EXPECT_EQ(second.out.find(line, first_line + 1), std::string::npos) << "said twice";
}

}  // namespace
