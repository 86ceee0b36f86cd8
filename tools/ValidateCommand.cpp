/*
 * Checks any number of level files in turn and prints the pars, the faults and a closing line for
 * each. run builds a single LevelValidator from the options and uses it for every file, going on
 * after a bad one so that one call reports them all. solver_options and validator are separate
 * from run because StatsCommand builds its own check from them.
 */
#include "tools/ValidateCommand.h"

#include "tools/NumberSpan.h"

namespace tools {

const char* ValidateCommand::usage() {
  return "usage: decant-levels validate FILE... [options]\n"
         "\n"
         "Checks each level file as the game loads it, then solves every level without the\n"
         "extra bottle: prints \"FILE: level N: par P\" for each level and one line per fault,\n"
         "naming the file, the level and the column. A stored \"par\" must be the fewest pours.\n"
         "\n"
         "  --max-states N   give up on a level after meeting this many states (default 4000000)\n"
         "  --jobs N         levels solved at once (default one per processor)\n"
         "  -h, --help       this text\n"
         "\n"
         "exit codes: 0 every level passes; 1 any fault; 2 bad arguments\n";
}

const std::set<std::string>& ValidateCommand::solver_options() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::set<std::string> names{"--max-states", "--jobs"};
  return names;
}

LevelValidator ValidateCommand::validator(const CommandArgs& args) {
  rules::SolverOptions options;
  options.max_states =
      args.number<std::size_t>("--max-states", options.max_states, 1, 1'000'000'000);
  // The default 0 lies below the range 1 to 256 allowed for --jobs, so it stands for the option
  // not being given.
  return LevelValidator(options, args.number<unsigned>("--jobs", 0, 1, 256));
}

int ValidateCommand::run(const std::vector<std::string>& arguments, const CommandStreams& io) {
  const CommandArgs args(arguments, {}, solver_options());
  if (args.positionals().empty()) throw UsageError("name at least one level file");
  // The class name is needed: the new variable hides the function from its own initializer
  // onwards.
  const LevelValidator validator = ValidateCommand::validator(args);
  bool ok = true;
  for (const std::string& path : args.positionals()) {
    const LevelFile file = LevelFile::read(path);
    // Only a note: it adds no fault and leaves the exit code alone.
    if (file.ok() && !file.has_levels_list) {
      io.err << path << ": note: no \"levels\" list, so the game would give its mode no levels\n";
    }
    const FileCheck check = validator.check(file);
    std::vector<int> pars;
    for (const LevelCheck& level : check.levels) {
      // An unsolved level gets no par line and doesn't count in the range below.
      if (!level.result.solved()) continue;
      pars.push_back(level.result.pours());
      io.out << path << ": level " << level.no << ": par " << level.result.pours() << '\n';
    }
    for (const std::string& fault : check.faults) io.err << fault << '\n';
    // The closing line is put together in parts, as "Easy.json: 3 levels, par 7 to 10, valid" or
    // "Easy.json: refused, 2 faults".
    io.out << path << ": ";
    if (!file.ok()) {
      io.out << "refused";
    } else {
      io.out << check.levels.size() << (check.levels.size() == 1 ? " level" : " levels");
      if (!pars.empty()) io.out << ", par " << number_span(pars);
    }
    if (check.ok()) {
      io.out << ", valid\n";
    } else {
      io.out << ", " << check.faults.size()
             << (check.faults.size() == 1 ? " fault\n" : " faults\n");
    }
    ok = ok && check.ok();
  }
  return ok ? 0 : 1;
}

}  // namespace tools
