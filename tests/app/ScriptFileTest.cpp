// Play scripts as the game's command line plays them: read from a file, with the commands
// that need the headless app.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/setup/ObjectScriptCommands.h"
#include "app/setup/ScriptFile.h"
#include "engine/headless/HeadlessApp.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderListing.h"

namespace fs = std::filesystem;

namespace {

class ScriptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("decant-script-file-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    app::add_object_commands(runner.grammar(), app);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Put(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  // Plays the script at `path`; what it wrote to stderr goes to `said`.
  int Play(const fs::path& path) {
    ::testing::internal::CaptureStderr();
    const int code = app::play_script_file(runner, path);
    said = ::testing::internal::GetCapturedStderr();
    return code;
  }

  fs::path dir_;
  engine::World world;
  engine::HeadlessApp app{
      world,
      {.width = 540, .height = 960, .fixed_dt = 1.0f / 60, .frames = 0, .screenshot_path = ""}};
  engine::ScriptRunner runner{[this] { app.step(); }, app.fixed_dt()};
  std::string said;
};

}  // namespace

// A folder used to read as an empty script, whose expectations all "held"; a FIFO blocked.
TEST_F(ScriptFile, APathThatIsNotARegularFileIsRefusedAsMalformed) {
  const fs::path fifo = dir_ / "walk.script";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {dir_, "it is a directory"},
      {fifo, "it is a FIFO, not a regular file"},
      {dir_ / "missing.script", "No such file or directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Play(c.path), 2) << c.path;
    EXPECT_EQ(said, "decant: cannot read the script " + c.path.string() + ": " + c.reason + "\n");
  }
  EXPECT_EQ(Play(Put("ok.script", "frames 2\n")), 0) << said;
  EXPECT_EQ(Play(Put("bad.script", "wait nan\n")), 2);
  EXPECT_NE(said.find("bad.script: malformed script, line 1: "), std::string::npos) << said;
}

TEST_F(ScriptFile, AScreenshotIsWrittenWholeOrFailsTheScriptLeavingNothing) {
  const fs::path shot = dir_ / "shot.png";
  ASSERT_EQ(Play(Put("take.script", "screenshot " + shot.string() + "\n")), 0) << said;
  std::ifstream png(shot, std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  // The disk below fills before the picture is written, but not before the message is.
  constexpr std::uintmax_t kDiskRoom = 1024;
  ASSERT_GT(fs::file_size(shot), kDiskRoom);
  fs::remove(shot);

  // A full disk used to leave a truncated picture and exit 0 without a word.
  const fs::path script = Put("full.script", "screenshot " + shot.string() + "\n");
  int code = 0;
  {
    testing_support::FileSizeLimit full(kDiskRoom);
    code = Play(script);
  }
  EXPECT_EQ(code, 1);
  EXPECT_EQ(said, script.string() + ":1: screenshot failed: The screenshot " + shot.string() +
                      " could not be written: File too large\n");
  EXPECT_EQ(testing_support::names_in(dir_),
            (std::vector<std::string>{"full.script", "take.script"}));

  const fs::path fifo = dir_ / "fifo.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Play(Put("fifo.script", "screenshot " + fifo.string() + "\n")), 1);
  EXPECT_NE(said.find("it is a FIFO, not a regular file; it is left as it is"), std::string::npos)
      << said;
  EXPECT_TRUE(fs::is_fifo(fifo));
}
