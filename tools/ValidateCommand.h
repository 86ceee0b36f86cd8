#pragma once
#include <string>
#include <vector>

#include "tools/CommandArgs.h"
#include "tools/CommandStreams.h"
#include "tools/LevelValidator.h"

namespace tools {

// decant-levels validate: every check of the game's loader, then every level proven winnable
// without the extra bottle, with its par.
class ValidateCommand {
 public:
  static const char* usage();
  // 0 when every level of every file passes, 1 otherwise; throws UsageError.
  static int run(const std::vector<std::string>& args, const CommandStreams& io);

  // The options validate and stats share: --max-states and --jobs.
  static const std::set<std::string>& solver_options();
  static LevelValidator validator(const CommandArgs& args);
};

}  // namespace tools
