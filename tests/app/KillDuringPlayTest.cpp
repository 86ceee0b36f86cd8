// The game killed with SIGKILL at random moments of a session that wins level after level:
// whatever the game had reported won before the kill must be in the store it leaves behind,
// and the store must reopen as it is. The seed is printed; DECANT_KILL_SEED=N replays it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "engine/store/DataDir.h"
#include "engine/store/SqliteStore.h"
#include "rules/Solver.h"
#include "tests/support/LogWatcher.h"
#include "tools/LevelFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLevels = 6;
constexpr int kKills = 10;

// Wins Easy 1 to kLevels with the solver's pours; after each win the game prints the
// stored progress, which is the game's report of that win.
std::string winning_script() {
  const tools::LevelFile file = tools::LevelFile::read(DECANT_SOURCE_DIR "/levels/Easy.json");
  std::string script;
  for (int level = 1; level <= kLevels; ++level) {
    const rules::Board board =
        rules::Board::from_level(file.maps.at(level - 1), tools::LevelFile::kCapacity);
    const rules::SolveResult solution = rules::Solver(rules::SolverOptions{}).solve(board);
    script += "start Easy " + std::to_string(level) + "\n";
    for (const rules::Move& m : solution.moves)
      script += "tap-bottle " + std::to_string(m.from) + "\ntap-bottle " + std::to_string(m.to) + "\nwait 1.2\n";
    script += "expect-state Over\nprogress Easy\n";
  }
  return script;
}

struct Session {
  int highest_reported = 0;
  bool killed = false;
  int exit_status = -1;
};

int highest_progress_in(const std::string& out) {
  static const std::regex progress(R"re("progress":([0-9]+))re");
  int highest = 0;
  for (std::sregex_iterator i(out.begin(), out.end(), progress), end; i != end; ++i)
    highest = std::max(highest, std::stoi((*i)[1]));
  return highest;
}

// Plays the script in the game, killing it after `kill_after` unless that is zero; reads
// every line the game wrote before it died.
Session play(const fs::path& script, const fs::path& data_dir, Clock::duration kill_after) {
  // Made here, so a kill before the game gets to it still leaves a folder to look in.
  fs::create_directories(data_dir);
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(out[0]);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::execl(DECANT_BINARY_DIR "/decant", "decant", "--headless", "--seed", "1", "--data-dir",
            data_dir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  Session run;
  std::string text;
  const Clock::time_point deadline = Clock::now() + kill_after;
  char buffer[4096];
  for (;;) {
    int wait_ms = -1;
    if (kill_after != Clock::duration::zero()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        ::kill(pid, SIGKILL);
        run.killed = true;
        kill_after = Clock::duration::zero();
      } else {
        wait_ms = static_cast<int>(left.count()) + 1;
      }
    }
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, wait_ms) <= 0) continue;
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.highest_reported = highest_progress_in(text);
  return run;
}

int stored_progress(const fs::path& data_dir) {
  auto store = engine::SqliteStore::open(data_dir / engine::DataDir::kStoreFile);
  return store->get_int("Easy_Level_Complete");
}

TEST(KillDuringPlay, EveryReportedWinIsInTheStoreAfterAKill) {
  const unsigned seed = std::getenv("DECANT_KILL_SEED")
                            ? static_cast<unsigned>(std::strtoul(std::getenv("DECANT_KILL_SEED"), nullptr, 10))
                            : std::random_device{}();
  std::printf("kill seed %u (DECANT_KILL_SEED=%u replays it)\n", seed, seed);
  SCOPED_TRACE("DECANT_KILL_SEED=" + std::to_string(seed));
  testing_support::LogWatcher log;
  const fs::path dir = fs::temp_directory_path() / ("decant-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "wins.script") << winning_script();

  // Once without a kill: the session wins every level, and its length bounds the kills.
  const Clock::time_point start = Clock::now();
  const Session whole = play(dir / "wins.script", dir / "whole", Clock::duration::zero());
  const Clock::duration length = Clock::now() - start;
  ASSERT_EQ(whole.exit_status, 0);
  ASSERT_EQ(whole.highest_reported, kLevels);
  ASSERT_EQ(stored_progress(dir / "whole"), kLevels);

  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(1, std::chrono::duration_cast<std::chrono::microseconds>(length).count());
  for (int k = 0; k < kKills; ++k) {
    const auto after = std::chrono::microseconds(moment(random));
    SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(after.count()) + " us");
    const fs::path data = dir / ("kill-" + std::to_string(k));
    const Session run = play(dir / "wins.script", data, after);
    // The reopened store must be intact: a damaged one would be moved aside with an error
    // line, which fails this test.
    EXPECT_GE(stored_progress(data), run.highest_reported);
  }
  fs::remove_all(dir);
}

}  // namespace
