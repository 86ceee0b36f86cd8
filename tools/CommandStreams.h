#pragma once
#include <ostream>

namespace tools {

// Where a command writes: results on `out`, faults and progress on `err`.
struct CommandStreams {
  std::ostream& out;
  std::ostream& err;
  // `err` is a terminal, so a progress bar redrawn in place reads well there.
  bool err_is_terminal = false;
};

}  // namespace tools
