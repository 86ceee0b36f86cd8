/*
 * Runs the game binary as a child process and gathers its stdout through a pipe until the pipe
 * closes. One loop in the parent both reads and watches for the moment to kill, by time or by text
 * seen in the output. After a kill it reads on to the end, so output already in the pipe is kept,
 * and only then reaps the child.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace app_test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

GameRun play_script(const fs::path& script, const fs::path& data_dir, KillWhen kill,
                    const std::vector<std::string>& extra) {
  // Made here, so a kill before the game gets to it still leaves a folder to look in.
  fs::create_directories(data_dir);
  std::vector<std::string> args = {"decant",     "--headless",      "--seed",   "1",
                                   "--data-dir", data_dir.string(), "--script", script.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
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
    // The log file goes beside the store, never into the home of whoever runs the tests.
    ::setenv("XDG_STATE_HOME", (data_dir / "state").c_str(), 1);
    ::execv(DECANT_BINARY_DIR "/decant", argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  GameRun run;
  const auto end_it = [&] {
    ::kill(pid, SIGKILL);
    run.killed = true;
    // Clearing both triggers sends the loop back to plain reading without a limit, so the signal
    // goes out only once.
    kill = {};
  };
  const Clock::time_point deadline = Clock::now() + kill.after;
  char buffer[4096];
  for (;;) {
    int wait_ms = -1;
    if (kill.after != Clock::duration::zero()) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        end_it();
      } else {
        // The cast drops the fraction: with 2.7 ms left it gives 2, so waiting 3 passes the
        // deadline without a busy last turn.
        wait_ms = static_cast<int>(left.count()) + 1;
      }
    }
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, wait_ms) <= 0) continue;
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.out.append(buffer, static_cast<std::size_t>(n));
    // Searches the whole output, since the text can arrive split over two reads.
    if (!kill.on_text.empty() && run.out.find(kill.on_text) != std::string::npos) end_it();
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app_test
