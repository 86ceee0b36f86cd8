#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace app_test {

// How a run of the game ended, and everything it wrote on stdout before it did.
struct GameRun {
  std::string out;
  bool killed = false;
  // The exit code, or -1 when a signal ended it.
  int exit_status = -1;
};

// When to kill the game with SIGKILL: after `after` (zero: never), or as soon as its output
// holds `on_text` (empty: never).
struct KillWhen {
  std::chrono::steady_clock::duration after = std::chrono::steady_clock::duration::zero();
  std::string on_text;
};

// Plays `script` in the headless game on the store in `data_dir`, with `extra` arguments.
GameRun play_script(const std::filesystem::path& script, const std::filesystem::path& data_dir,
                    KillWhen kill = {}, const std::vector<std::string>& extra = {});

}  // namespace app_test
