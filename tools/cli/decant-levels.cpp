// decant-levels: validates, solves, measures and makes level files; see --help.
#include <unistd.h>

#include <iostream>

#include "tools/LevelsCommand.h"

int main(int argc, char** argv) {
  const tools::LevelsCommand command(
      {.version = DECANT_VERSION, .err_is_terminal = isatty(STDERR_FILENO) == 1});
  return command.run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
