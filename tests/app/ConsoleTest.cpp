#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What the game prints on the terminal, run as a player runs it: the decant program itself,
// with its own environment and a folder for its store and its log file.
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct GameRun {
  int code = -1;
  std::vector<std::string> out, err;
  // The log file's lines without their time stamps: "info text", "error text".
  std::vector<std::string> log;

  // The texts of the log file's lines of these levels, in order.
  std::vector<std::string> logged(std::initializer_list<std::string_view> levels) const {
    std::vector<std::string> texts;
    for (const auto& line : log)
      for (const auto level : levels)
        if (line.starts_with(std::string(level) + " "))
          texts.push_back(line.substr(level.size() + 1));
    return texts;
  }
};

class Console : public ::testing::Test {
 protected:
  Console() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(DECANT_BINARY_DIR) / "console-test" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Console() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }

  // Runs decant with `args` and the `environment` ("NAME=value ..."); `name` keeps the
  // store, the log and the output of each run apart.
  GameRun run(const std::string& name, const std::string& environment, const std::string& args) {
    const fs::path here = dir_ / name;
    const std::string command =
        "cd '" + dir_.string() + "' && env XDG_STATE_HOME='" + (here / "state").string() + "' " +
        environment + " '" + (fs::path(DECANT_BINARY_DIR) / "decant").string() + "' --data-dir '" +
        (here / "data").string() + "' " + args + " > '" + name + ".out' 2> '" + name + ".err'";
    GameRun r;
    const int status = std::system(command.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = lines_of(dir_ / (name + ".out"));
    r.err = lines_of(dir_ / (name + ".err"));
    for (const auto& line : lines_of(here / "state" / "decant" / "decant.log"))
      r.log.push_back(line.substr(line.find(' ') + 1));
    return r;
  }

  fs::path dir_;
};

TEST_F(Console, QuietByDefaultEveryLineWithVerboseAndTheSameLogEitherWay) {
  // A settings file with one fault, so the quiet run has an error line to show.
  const fs::path levels = dir_ / "levels";
  fs::create_directories(levels);
  for (const char* mode : {"Easy.json", "Normal.json", "Hard.json"})
    fs::copy_file(fs::path(DECANT_SOURCE_DIR) / "levels" / mode, levels / mode);
  std::ifstream shipped(fs::path(DECANT_SOURCE_DIR) / "levels" / "settings.json");
  std::stringstream settings;
  settings << shipped.rdbuf();
  std::string text = settings.str();
  const auto cap = text.find("\"interstitial_cap_seconds\": 90");
  ASSERT_NE(cap, std::string::npos);
  text.replace(cap, 30, "\"interstitial_cap_seconds\": -1");
  write("levels/settings.json", text);
  const fs::path script =
      write("play.script",
            "wait 2\nclick PlayButton\nwait 1.5\nclick EasyButton\nwait 1.5\n"
            "click LevelTile1\nwait 0.5\ntap-bottle 0\ntap-bottle 2\nwait 1.2\n");
  const std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  const std::string args =
      "--headless --seed 1 --levels '" + levels.string() + "' --script '" + script.string() + "'";

  const GameRun quiet = run("quiet", env, args);
  const GameRun verbose = run("verbose", env, args + " --verbose");
  ASSERT_EQ(quiet.code, 0);
  ASSERT_EQ(verbose.code, 0);

  // The log is the same whatever the terminal shows, and it has plenty to hide.
  EXPECT_EQ(quiet.log, verbose.log);
  EXPECT_GT(quiet.logged({"info"}).size(), 10u);
  ASSERT_EQ(quiet.logged({"error"}).size(), 1u);
  EXPECT_NE(quiet.logged({"error"})[0].find("\"interstitial_cap_seconds\""), std::string::npos);

  EXPECT_TRUE(quiet.out.empty()) << quiet.out.front();
  EXPECT_EQ(quiet.err, quiet.logged({"warning", "error"}));
  EXPECT_EQ(verbose.out, verbose.logged({"info"}));
  // What the start-up bench waits for: the splash hands over within the first frame.
  ASSERT_FALSE(verbose.out.empty());
  EXPECT_EQ(verbose.out.front(), "Frame 1 ends in the scene \"MainMenu\"");
  EXPECT_EQ(verbose.err, verbose.logged({"warning", "error"}));
}

TEST_F(Console, NoSoundCardIsOneLineSayingTheGameRunsWithoutSound) {
  // A device no machine has, so the probe fails here as on a machine without a sound card.
  const GameRun r =
      run("desktop", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=decant-no-such-device",
          "--seed 1 --frames 3");
  ASSERT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.empty()) << r.out.front();
  ASSERT_EQ(r.err.size(), 1u) << r.err.front() << "\n" << r.err.back();
  EXPECT_TRUE(r.err[0].starts_with("No audio device could be opened (")) << r.err[0];
  EXPECT_TRUE(r.err[0].ends_with("); the game runs without sound")) << r.err[0];
  EXPECT_EQ(r.logged({"warning"}), r.err);
}

TEST_F(Console, ASettingFromTheCommandLineIsStoredForTheNextLaunchAndABadOneExitsWith2) {
  const std::string data = "--data-dir '" + (dir_ / "shared").string() + "' ";
  const GameRun set = run("set", "SDL_AUDIODRIVER=dummy",
                          data + "--headless --setting reduced-motion=on --setting key-tags=on");
  EXPECT_EQ(set.code, 0);
  const fs::path script = write("check.script",
                                "expect-setting reduced-motion on\n"
                                "expect-setting key-tags on\n"
                                "expect-setting pour-speed normal\n");
  const GameRun later =
      run("later", "SDL_AUDIODRIVER=dummy", data + "--headless --script '" + script.string() + "'");
  EXPECT_EQ(later.code, 0) << (later.err.empty() ? "" : later.err.front());

  const GameRun bad = run("bad", "", "--setting pour-speed=slow");
  EXPECT_EQ(bad.code, 2);
  ASSERT_EQ(bad.err.size(), 1u);
  EXPECT_EQ(bad.err[0],
            "decant: --setting: pour-speed takes normal, fast or instant, not \"slow\"");
}

}  // namespace
