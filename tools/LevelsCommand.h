#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// The decant-levels command line: picks the command named by the first argument and runs it,
// so the whole tool can be driven from a test.
class LevelsCommand {
 public:
  struct Settings {
    // What --version prints.
    std::string version;
    // The error stream is a terminal, where generate draws its progress bar.
    bool err_is_terminal = false;
  };

  explicit LevelsCommand(Settings settings);

  // `args` leaves out the program name. Returns the exit code: 0 success, 1 a fault found
  // in the levels or the files, 2 bad arguments.
  int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

  static const char* usage();

 private:
  Settings settings_;
};

}  // namespace tools
