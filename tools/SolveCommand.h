#pragma once
#include <string>
#include <vector>

#include "tools/CommandStreams.h"

namespace tools {

// decant-levels solve: the fewest pours for one level of a file or for a board given on the
// command line.
class SolveCommand {
 public:
  static const char* usage();
  // 0 solved; 1 unsolvable, out of budget, or a file the game refuses; throws UsageError.
  static int run(const std::vector<std::string>& args, const CommandStreams& io);
};

}  // namespace tools
