// decant-levels solve --board: a board it accepts is solved within a small budget, anything
// else is a usage error; the state budget keeps every run short.
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "tools/SolveCommand.h"
#include "tools/UsageError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = {"--board", std::string(fuzz::text_of(data, size)),
                                         "--max-states", "2000"};
  std::ostringstream out, err;
  try {
    tools::SolveCommand::run(args, {out, err});
  } catch (const tools::UsageError&) {
  }
  return 0;
}
