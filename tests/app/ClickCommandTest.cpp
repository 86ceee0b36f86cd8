// The script command `click` reaches a button the way a finger would, so a script cannot
// press a button through the panel or the ad that covers it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// How one run of the game ended: its exit code, or -1 if it did not exit normally, and all it
// wrote to standard error.
struct Played {
  int status = -1;
  std::string errors;
};

// Plays `script` in the game itself, headless, on a fresh store.
Played play(const std::string& script) {
  // The process id keeps test programs running side by side out of each other's folder. Plays
  // within one process share the name, so the folder is emptied before and after each.
  const auto dir =
      std::filesystem::temp_directory_path() / ("decant-click-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "s.script") << script;
  // Single quotes keep paths with spaces whole for the shell. Standard output is thrown away;
  // standard error goes to a file, as std::system returns no text.
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" DECANT_BINARY_DIR
                              "/decant' --headless --seed 1 --data-dir '" +
                              (dir / "data").string() + "' --script '" +
                              (dir / "s.script").string() + "' >/dev/null 2>'" +
                              (dir / "err").string() + "'";
  Played p;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256,
  // and WEXITSTATUS turns it back into 1.
  p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream err;
  err << std::ifstream(dir / "err").rdbuf();
  p.errors = err.str();
  std::filesystem::remove_all(dir);
  return p;
}

TEST(ClickCommand, GoesWhereATapWouldAndFailsWhenTheButtonIsCoveredOrIdle) {
  struct Case {
    const char* name;
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"the pause panel covers the board's buttons",
       "start Easy 1\nwait 1\nclick PauseButton\nwait 1\nclick RestartButton\n", 1,
       "s.script:5: click failed: \"RestartButton\" cannot be clicked: \"PauseBackdrop\" covers "
       "it"},
      {"once resumed they take clicks again",
       "start Easy 1\nwait 1\nclick PauseButton\nwait 1\nclick PauseResumeButton\nwait 1\n"
       "expect-inactive PausePanel\nclick PauseButton\nwait 1\nexpect-active PausePanel\n",
       0, ""},
      {"a rewarded ad covers the game",
       "ads latency 0.1\nads fill 1\nstart Easy 1\nwait 2\nclick ExtraBottleButton\n"
       "expect-ad rewarded\nclick PauseButton\n",
       1, "s.script:7: click failed: \"PauseButton\" cannot be clicked: "},
      {"undo with nothing to take back", "start Easy 1\nwait 1\nclick UndoButton\n", 1,
       "s.script:3: click failed: \"UndoButton\" cannot be clicked: it takes no clicks now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Played p = play(c.script);
    EXPECT_EQ(p.status, c.status) << p.errors;
    // Looks for the message anywhere in the output, so other lines on standard error do no harm.
    EXPECT_NE(p.errors.find(c.message), std::string::npos) << p.errors;
  }
}

}  // namespace
