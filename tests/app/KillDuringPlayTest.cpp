// The game killed with SIGKILL at random moments of a session that wins level after level:
// whatever the game had reported won before the kill must be in the store it leaves behind,
// and the store must reopen as it is. The seed is printed; DECANT_KILL_SEED=N replays it.
#include <gtest/gtest.h>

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
#include "tests/app/GameProcess.h"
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
      script += "tap-bottle " + std::to_string(m.from) + "\ntap-bottle " + std::to_string(m.to) +
                "\nwait 1.2\n";
    script += "expect-state Over\nprogress Easy\n";
  }
  return script;
}

int highest_progress_in(const std::string& out) {
  static const std::regex progress(R"re("progress":([0-9]+))re");
  int highest = 0;
  for (std::sregex_iterator i(out.begin(), out.end(), progress), end; i != end; ++i)
    highest = std::max(highest, std::stoi((*i)[1]));
  return highest;
}

int stored_progress(const fs::path& data_dir) {
  auto store = engine::SqliteStore::open(data_dir / engine::DataDir::kStoreFile);
  return store->get_int("Easy_Level_Complete");
}

TEST(KillDuringPlay, EveryReportedWinIsInTheStoreAfterAKill) {
  const unsigned seed =
      std::getenv("DECANT_KILL_SEED")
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
  const app_test::GameRun whole = app_test::play_script(dir / "wins.script", dir / "whole");
  const Clock::duration length = Clock::now() - start;
  ASSERT_EQ(whole.exit_status, 0);
  ASSERT_EQ(highest_progress_in(whole.out), kLevels);
  ASSERT_EQ(stored_progress(dir / "whole"), kLevels);

  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(
      1, std::chrono::duration_cast<std::chrono::microseconds>(length).count());
  for (int k = 0; k < kKills; ++k) {
    const auto after = std::chrono::microseconds(moment(random));
    SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(after.count()) + " us");
    const fs::path data = dir / ("kill-" + std::to_string(k));
    const app_test::GameRun run = app_test::play_script(dir / "wins.script", data, {after, {}});
    // The reopened store must be intact: a damaged one would be moved aside with an error
    // line, which fails this test.
    EXPECT_GE(stored_progress(data), highest_progress_in(run.out));
  }
  fs::remove_all(dir);
}

}  // namespace
