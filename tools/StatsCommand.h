#pragma once
#include <string>
#include <vector>

#include "tools/CommandStreams.h"

namespace tools {

// decant-levels stats: the colours, bottles and par of every level of a file as a table.
class StatsCommand {
 public:
  static const char* usage();
  // 0 when every level has a proven par, 1 otherwise; throws UsageError.
  static int run(const std::vector<std::string>& args, const CommandStreams& io);
};

}  // namespace tools
