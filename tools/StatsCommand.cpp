/*
 * Prints a table with one row for each checked level and closes with a summary line. The options
 * and the solving come from ValidateCommand, so both commands work under the same limits. run
 * sends the faults to the error stream, turns each LevelCheck into a Row through row_of, and
 * gathers the numbers that number_span condenses at the end. The exit code follows the check as a
 * whole, so a table can be printed and the command still return 1.
 */
#include "tools/StatsCommand.h"

#include <array>
#include <iomanip>
#include <set>
#include <sstream>

#include "tools/NumberSpan.h"
#include "tools/ValidateCommand.h"

namespace tools {
namespace {

struct Row {
  int no = 0;
  int colours = 0;
  int bottles = 0;
  int empty = 0;
  // Text rather than a number, because an unsolved level shows "none" or "?" here.
  std::string par;
};

// Counts on the board that from_level makes, not on the raw map. The set keeps one copy of each
// colour id, so columns 1,1,2 and 2,1 and an empty one give 2 colours and 1 empty bottle.
Row row_of(const LevelCheck& level) {
  const rules::Board board = rules::Board::from_level(level.map, LevelFile::kCapacity);
  std::set<int> colours;
  int empty = 0;
  for (const rules::Column& column : board.columns()) {
    colours.insert(column.begin(), column.end());
    if (column.empty()) ++empty;
  }
  std::string par = level.result.solved() ? std::to_string(level.result.pours())
                    : level.result.status == rules::SolveStatus::Unsolvable ? "none"
                                                                            : "?";
  return {level.no, static_cast<int>(colours.size()), board.size(), empty, std::move(par)};
}

}  // namespace

const char* StatsCommand::usage() {
  return "usage: decant-levels stats FILE [options]\n"
         "\n"
         "Prints a table of the levels of FILE: colours, bottles and empty bottles on the board\n"
         "(the extra bottle left out) and the par the solver proves, then a summary. A par of\n"
         "\"none\" is a level that cannot be won, \"?\" one the solver gave up on.\n"
         "\n"
         "  --max-states N   give up on a level after meeting this many states (default 4000000)\n"
         "  --jobs N         levels solved at once (default one per processor)\n"
         "  -h, --help       this text\n"
         "\n"
         "exit codes: 0 every level has a par; 1 a fault in the file or a level; 2 bad arguments\n";
}

int StatsCommand::run(const std::vector<std::string>& arguments, const CommandStreams& io) {
  const CommandArgs args(arguments, {}, ValidateCommand::solver_options());
  if (args.positionals().size() != 1) {
    throw UsageError("takes one level file, got " + std::to_string(args.positionals().size()));
  }
  const FileCheck check =
      ValidateCommand::validator(args).check(LevelFile::read(args.positionals()[0]));
  for (const std::string& fault : check.faults) io.err << fault << '\n';
  // Returning here also protects the summary, since number_span must not be given an empty list.
  if (check.levels.empty()) {
    if (check.ok()) io.out << check.path << ": no levels\n";
    return check.ok() ? 0 : 1;
  }

  const std::array<const char*, 5> headers{"level", "colours", "bottles", "empty", "par"};
  // Wide enough for the header and for "none" in the par column.
  constexpr std::array<int, 5> widths{5, 7, 7, 5, 4};
  // setw holds for the next output only, so it is applied anew before each value, after the two
  // separating spaces. A value wider than its column is printed in full and shifts the rest of its
  // row.
  const auto cell = [&](std::size_t k) { return std::setw(widths[k]); };
  io.out << cell(0) << headers[0];
  for (std::size_t k = 1; k < headers.size(); ++k) io.out << "  " << cell(k) << headers[k];
  io.out << '\n';
  std::vector<int> colours, bottles, pars;
  for (const LevelCheck& level : check.levels) {
    const Row row = row_of(level);
    io.out << cell(0) << row.no << "  " << cell(1) << row.colours << "  " << cell(2) << row.bottles
           << "  " << cell(3) << row.empty << "  " << cell(4) << row.par << '\n';
    colours.push_back(row.colours);
    bottles.push_back(row.bottles);
    // Unsolved levels keep their row but stay out of the par range and the mean, so pars can be
    // shorter than the other two lists, or empty.
    if (level.result.solved()) pars.push_back(level.result.pours());
  }
  io.out << check.path << ": " << check.levels.size()
         << (check.levels.size() == 1 ? " level, " : " levels, ") << number_span(colours)
         << " colours, " << number_span(bottles) << " bottles";
  if (!pars.empty()) {
    long total = 0;
    for (int par : pars) total += par;
    // Formatted in a stream of its own, so that fixed and the precision don't stick to the
    // caller's io.out. Pars of 7, 8 and 10 give 25 / 3, printed as "par 7 to 10 (mean 8.3)".
    std::ostringstream mean;
    mean << std::fixed << std::setprecision(1)
         << static_cast<double>(total) / static_cast<double>(pars.size());
    io.out << ", par " << number_span(pars) << " (mean " << mean.str() << ")";
  }
  io.out << '\n';
  return check.ok() ? 0 : 1;
}

}  // namespace tools
