/*
 * Runs the log with its real outputs and checks what reaches the terminal, the capture and the
 * file, including the file's size limit and its default place. The log is shared by the whole
 * program, so the fixture closes the file and resets the verbose setting after each test. printed
 * catches both terminal streams while a function runs, and the file is read back line by line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogFile.h"
#include "platform/Log.h"
#include "tests/support/LogWatcher.h"

using engine::Log;
using engine::LogLevel;

namespace {

// A file that cannot be opened gives an empty list, so tests check the number of lines before
// indexing into it.
std::vector<std::string> lines_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// What a file line says once its time stamp is taken off: "warning text".
std::string without_stamp(const std::string& line) {
  // Cuts at the first space only, so the spaces in the message survive. A line without a space
  // comes back whole.
  const auto space = line.find(' ');
  return space == std::string::npos ? line : line.substr(space + 1);
}

// A folder of the test's own, and a log that prints and writes as the game's does, put
// back as it was afterwards.
class LogOutput : public ::testing::Test {
 protected:
  LogOutput() : watcher_(false) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("decant-log-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // The process id keeps runs at the same time apart; removing the folder clears what an earlier
    // process with the same id may have left.
    std::filesystem::remove_all(dir_);
    // Every case writes one line of each level on purpose.
    watcher_.expect_error("the store is read-only");
  }
  ~LogOutput() override {
    // Closed before the folder is removed, so the log does not keep writing to a deleted file in
    // later tests.
    Log::close_file();
    Log::set_verbose(false);
    std::filesystem::remove_all(dir_);
  }

  struct Printed {
    std::string out, err;
  };
  template <class Fn>
  static Printed printed(Fn&& fn) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Whatever this prints goes to the two captures and not to the terminal. Captures of one
    // stream cannot be nested, so the function must not call printed itself.
    fn();
    Printed p;
    p.out = ::testing::internal::GetCapturedStdout();
    p.err = ::testing::internal::GetCapturedStderr();
    return p;
  }
  static void write_one_of_each() {
    Log::info("a pour began");
    Log::warning("no sound card");
    Log::error("the store is read-only");
  }

  std::filesystem::path dir_;
  testing_support::LogWatcher watcher_;
};

TEST_F(LogOutput, TheTerminalShowsWarningsAndErrorsUnlessVerboseAndTheCaptureKeepsEverything) {
  struct Case {
    const char* name;
    bool verbose;
    bool echo;
    const char* out;
    const char* err;
  };
  for (const Case& c : {
           // Info goes to standard output and only when verbose; warnings and errors go to
           // standard error. In the last row verbose is on but echo is off, and echo wins: nothing
           // is printed.
           Case{"quiet", false, true, "", "no sound card\nthe store is read-only\n"},
           Case{"verbose", true, true, "a pour began\n", "no sound card\nthe store is read-only\n"},
           Case{"silenced", true, false, "", ""},
       }) {
    SCOPED_TRACE(c.name);
    Log::set_verbose(c.verbose);
    Log::set_echo(c.echo);
    // The watcher collects across rounds, so without this the second case would find six lines
    // instead of three.
    watcher_.clear();
    const Printed p = printed(write_one_of_each);
    EXPECT_EQ(p.out, c.out);
    EXPECT_EQ(p.err, c.err);
    // The captured texts are the same in all three cases, because the terminal settings must not
    // affect what the capture receives.
    EXPECT_EQ(watcher_.texts(), (std::vector<std::string>{"a pour began", "no sound card",
                                                          "the store is read-only"}));
    ASSERT_EQ(watcher_.lines().size(), 3u);
    EXPECT_EQ(watcher_.lines()[1].level, LogLevel::Warning);
  }
}

TEST_F(LogOutput, TheFileTakesEveryLineWithItsTimeAndLevelAndASecondSessionAppends) {
  // None of these folders exist yet, so opening the log has to create them.
  const auto file = dir_ / "state" / "decant" / "decant.log";
  ASSERT_TRUE(Log::write_to_file(file));
  printed(write_one_of_each);
  Log::close_file();
  // Opening the same path again stands for a second run of the game. It must append: three lines
  // from the first session and one from this make four.
  ASSERT_TRUE(Log::write_to_file(file));
  printed([] { Log::info("the next session"); });

  const auto lines = lines_of(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(without_stamp(lines[0]), "info a pour began");
  EXPECT_EQ(without_stamp(lines[1]), "warning no sound card");
  EXPECT_EQ(without_stamp(lines[2]), "error the store is read-only");
  EXPECT_EQ(without_stamp(lines[3]), "info the next session");
  // "2026-01-31T12:00:00.250Z"
  EXPECT_EQ(lines[0].find(' '), 24u) << lines[0];
  // The stamp takes 24 characters, 0 to 23, with the T after the ten of the date and the Z as the
  // last.
  EXPECT_EQ(lines[0][10], 'T');
  EXPECT_EQ(lines[0][23], 'Z');

  struct stat folder {};
  ASSERT_EQ(::stat(file.parent_path().c_str(), &folder), 0);
  // The mask keeps just the permission bits: the owner may do everything, group and others
  // nothing.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(LogOutput, TheFileStartsOverPastItsLimitKeepingOnlyThePreviousOne) {
  const auto file = dir_ / "decant.log";
  auto previous = file;
  previous += ".1";
  // Each line is 37 or 38 bytes with its stamp: five fit under 200.
  ASSERT_TRUE(Log::write_to_file(file, 200));
  for (int i = 0; i < 13; ++i) Log::info("line " + std::to_string(i));

  const auto current = lines_of(file);
  const auto before = lines_of(previous);
  EXPECT_LE(std::filesystem::file_size(file), 200u);
  EXPECT_LE(std::filesystem::file_size(previous), 200u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "decant.log.2"));
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(before.empty());
  // Nothing between the two files is lost, and the newest line is last.
  std::vector<std::string> both;
  for (const auto& l : before) both.push_back(without_stamp(l));
  for (const auto& l : current) both.push_back(without_stamp(l));
  for (std::size_t k = 0; k < both.size(); ++k)
    EXPECT_EQ(both[k], "info line " + std::to_string(13 - both.size() + k));
}

TEST_F(LogOutput, AFileThatCannotBeWrittenIsOneWarningAndTheLogGoesOn) {
  std::filesystem::create_directories(dir_);
  // A plain file takes the folder's name, so the log can neither create the folder nor open a file
  // in it.
  std::ofstream(dir_ / "taken") << "a file where the folder should be";
  const auto file = dir_ / "taken" / "decant.log";
  watcher_.clear();
  const Printed p = printed([&] { EXPECT_FALSE(Log::write_to_file(file)); });
  ASSERT_EQ(watcher_.lines().size(), 1u);
  EXPECT_EQ(watcher_.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(watcher_.texts()[0].find(file.string()), std::string::npos) << watcher_.texts()[0];
  // Warnings show without verbose, so the same text must also appear on standard error, once.
  EXPECT_EQ(p.err, watcher_.texts()[0] + "\n");
  printed([] { Log::error("still logging"); });
  EXPECT_TRUE(watcher_.saw("still logging"));
}

// Sets an environment variable (or clears it, for nullopt) and puts it back afterwards.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before the variable is changed, because setenv and
    // unsetenv may invalidate the pointer that getenv returned.
    if (const char* was = std::getenv(name)) was_ = was;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left behind as an empty one.
  ~Variable() { was_ ? ::setenv(name_, was_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the old value a second time, perhaps after someone else had set a new
  // one.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> was_;
};

TEST(LogFileLocation, FollowsTheXdgStateFolderThenHome) {
  struct Case {
    std::optional<std::string> state, home;
    std::optional<std::string> path;
  };
  for (const Case& c : {
           Case{"/var/state", "/home/p", "/var/state/decant/decant.log"},
           Case{"relative/state", "/home/p", "/home/p/.local/state/decant/decant.log"},
           Case{"", "/home/p", "/home/p/.local/state/decant/decant.log"},
           Case{std::nullopt, "/home/p", "/home/p/.local/state/decant/decant.log"},
           Case{std::nullopt, std::nullopt, std::nullopt},
       }) {
    SCOPED_TRACE(c.state.value_or("(unset)") + " " + c.home.value_or("(unset)"));
    // Both variables are put back at the end of each round, so no case sees the settings of the
    // one before.
    Variable state("XDG_STATE_HOME", c.state);
    Variable home("HOME", c.home);
    const auto path = engine::LogFile::default_path();
    // The path is turned into an optional string so that having no path at all can be compared in
    // the same way.
    EXPECT_EQ(path ? std::optional<std::string>(path->string()) : std::nullopt, c.path);
  }
}

}  // namespace
