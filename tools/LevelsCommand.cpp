/*
 * Turns a command line into a call of one subcommand and its outcome into an exit code. run first
 * answers an empty line, the top-level help and the version itself, then looks the first argument
 * up in kCommands and hands the remaining ones to that entry's function. Subcommands report bad
 * arguments by throwing UsageError and other failures by throwing or returning 1, and run prints
 * what is thrown.
 */
#include "tools/LevelsCommand.h"

#include <algorithm>
#include <array>
#include <exception>

#include "base/Excerpt.h"
#include "tools/CommandStreams.h"
#include "tools/GenerateCommand.h"
#include "tools/SolveCommand.h"
#include "tools/StatsCommand.h"
#include "tools/UsageError.h"
#include "tools/ValidateCommand.h"

namespace tools {
namespace {

struct Command {
  const char* name;
  const char* (*usage)();
  int (*run)(const std::vector<std::string>&, const CommandStreams&);
};

// The lookup compares every name, so the count must match the list: a larger count would leave an
// entry with null pointers. The command names are also spelled out in usage() and in the message
// for an empty command line, which need the same change as this table.
constexpr std::array<Command, 4> kCommands{{
    {"validate", ValidateCommand::usage, ValidateCommand::run},
    {"solve", SolveCommand::usage, SolveCommand::run},
    {"stats", StatsCommand::usage, StatsCommand::run},
    {"generate", GenerateCommand::usage, GenerateCommand::run},
}};

bool asks_for_help(const std::vector<std::string>& args) {
  return std::ranges::any_of(args, [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace

LevelsCommand::LevelsCommand(Settings settings) : settings_(std::move(settings)) {}

const char* LevelsCommand::usage() {
  return "usage: decant-levels COMMAND [options]\n"
         "\n"
         "Checks, solves, measures and makes the level files of the game.\n"
         "\n"
         "commands:\n"
         "  validate FILE...   check level files as the game loads them; prove every par\n"
         "  solve              the fewest pours for a level of a file or a board given as JSON\n"
         "  stats FILE         colours, bottles and par of every level, as a table\n"
         "  generate           make a mode's level file from the generator settings\n"
         "\n"
         "  -h, --help         this text; \"decant-levels COMMAND --help\" for a command's own\n"
         "  --version          the tool's version\n"
         "\n"
         "exit codes: 0 success; 1 a fault in a level or a file, or no solution; 2 bad arguments\n";
}

int LevelsCommand::run(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) const {
  if (args.empty()) {
    err << "decant-levels: name a command: validate, solve, stats or generate"
           " (see decant-levels --help)\n";
    return 2;
  }
  const std::string& name = args[0];
  if (name == "--help" || name == "-h") {
    out << usage();
    return 0;
  }
  if (name == "--version") {
    out << "decant-levels " << settings_.version << '\n';
    return 0;
  }
  const auto command =
      std::ranges::find_if(kCommands, [&](const Command& c) { return name == c.name; });
  if (command == kCommands.end()) {
    err << "decant-levels: unknown command \"" << engine::excerpt(name)
        << "\" (see decant-levels --help)\n";
    return 2;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Looked for before the command parses anything, so help wins wherever it stands, even beside
  // arguments the command would refuse.
  if (asks_for_help(rest)) {
    out << command->usage();
    return 0;
  }
  const std::string prefix = std::string("decant-levels ") + command->name + ": ";
  try {
    return command->run(rest, CommandStreams{out, err, settings_.err_is_terminal});
  } catch (const UsageError& e) {
    // UsageError derives from std::runtime_error, so this handler has to come before the one for
    // std::exception; otherwise bad arguments would exit with 1 instead of 2.
    err << prefix << e.what() << " (see decant-levels " << command->name << " --help)\n";
    return 2;
  } catch (const std::exception& e) {
    err << prefix << e.what() << '\n';
    return 1;
  }
}

}  // namespace tools
