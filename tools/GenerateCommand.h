#pragma once
#include <string>
#include <vector>

#include "tools/CommandStreams.h"

namespace tools {

// decant-levels generate: makes a mode's level file from the generator settings, each level
// with its proven par.
class GenerateCommand {
 public:
  static const char* usage();
  // 0 when the file is written; throws UsageError, and std::runtime_error naming the file,
  // the mode or the level at fault.
  static int run(const std::vector<std::string>& args, const CommandStreams& io);
};

}  // namespace tools
