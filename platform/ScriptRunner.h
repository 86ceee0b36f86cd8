#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Script.h"

namespace engine {

// Plays a script against the running world one command at a time. It knows the commands
// that need nothing but the frame loop and the log; the game and the backends add theirs.
class ScriptRunner {
 public:
  // The longest a single `frames` or `wait` line may run the game: ten minutes of play. A
  // slip such as "wait 1e6" would otherwise keep a test run busy for hours.
  static constexpr int kMaxFrames = 36'000;
  static constexpr double kMaxWaitSeconds = 600;

  // `step` advances the game by one frame of `frame_seconds`.
  ScriptRunner(std::function<void()> step, float frame_seconds);

  ScriptGrammar& grammar() { return grammar_; }
  void step_frames(int count);

  // Parses and runs `text` (named `source` in messages). Returns 0 when every expectation
  // held, 1 at the first failure, 2 for a malformed script; the reason goes to stderr.
  int run(std::string_view text, std::string_view source);
  // True once a `quit` command ran.
  bool quit_requested() const { return quit_; }

 private:
  void define_builtins();
  std::function<void()> step_;
  float frame_seconds_;
  ScriptGrammar grammar_;
  std::size_t log_cursor_ = 0;
  std::size_t print_cursor_ = 0;
  bool quit_ = false;
};

}  // namespace engine
