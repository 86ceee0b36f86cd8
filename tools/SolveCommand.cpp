/*
 * Solves a single board and prints the pours as text or JSON. run reads the limits, then gets its
 * board by one of two routes: board_argument parses and checks the --board text, or LevelFile
 * reads a file and one of its maps is converted. Both routes meet at the solver, whose result goes
 * to print_json or print_text. Mistakes in the arguments leave as UsageError, while a refused file
 * or a board left unsolved makes run return 1.
 */
#include "tools/SolveCommand.h"

#include <limits>
#include <stdexcept>

#include "base/Excerpt.h"
#include "base/JsonMapper.h"
#include "base/JsonTree.h"
#include "rules/Solver.h"
#include "tools/CommandArgs.h"
#include "tools/LevelFile.h"

namespace tools {
namespace {

constexpr const char* kBoardShape =
    "; expected a list of bottles, each a list of colour ids, as [[1,1,2,2],[2,2,1,1],[],[]]";

// A value of the board as typed, or its start when it is long.
std::string shown(const nlohmann::json& value) { return engine::excerpt(value.dump(), 60); }

// Checks in reading order and stops at the first fault, counting bottles and units from 0 in its
// messages. For example, [[1,1],[2,"x"]] is refused at bottle 1, unit 1. An empty list is a valid,
// empty bottle.
rules::Board board_argument(const std::string& text, int capacity) {
  nlohmann::json json;
  try {
    json = engine::JsonMapper::document(text, "--board");
  } catch (const engine::JsonError& e) {
    // Only a syntax error has a position worth showing; other problems are passed on in their own
    // words. The choice rests on how problem() begins, so that wording and this test must change
    // together.
    if (!e.problem().starts_with("not valid JSON"))
      throw UsageError("--board: " + e.problem() + kBoardShape);
    throw UsageError("--board is not JSON: the fault is at " +
                     (e.line() > 1 ? "line " + std::to_string(e.line()) + ", " : std::string()) +
                     "character " + std::to_string(e.column()) + kBoardShape);
  }
  if (!json.is_array()) throw UsageError("--board is " + shown(json) + kBoardShape);
  std::vector<rules::Column> columns;
  for (std::size_t b = 0; b < json.size(); ++b) {
    const std::string bottle = "--board: bottle " + std::to_string(b);
    if (!json[b].is_array()) throw UsageError(bottle + " is " + shown(json[b]) + kBoardShape);
    // The reference stays valid while this bottle is filled, because columns next grows on the
    // following pass.
    rules::Column& column = columns.emplace_back();
    for (std::size_t u = 0; u < json[b].size(); ++u) {
      const nlohmann::json& unit = json[b][u];
      // The type is tested first, so get is not called on text or a list. Reading as 64 bits lets
      // a number too large for int be seen and refused before the narrowing below; one beyond the
      // signed 64-bit range turns negative and is refused as well.
      if (!unit.is_number_integer() || unit.get<std::int64_t>() < 0 ||
          unit.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw UsageError(bottle + ", unit " + std::to_string(u) + " is " + shown(unit) +
                         "; expected a colour id, a whole number 0 or more");
      }
      column.push_back(unit.get<int>());
    }
    // Tested after the units, so a bad colour id is reported ahead of an overfull bottle.
    if (static_cast<int>(column.size()) > capacity) {
      throw UsageError(bottle + " holds " + std::to_string(column.size()) +
                       " units; expected at most " + std::to_string(capacity) +
                       ", the capacity (--capacity)");
    }
  }
  return rules::Board(std::move(columns), capacity);
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

std::string status_name(rules::SolveStatus status) {
  switch (status) {
    case rules::SolveStatus::Solved:
      return "solved";
    case rules::SolveStatus::Unsolvable:
      return "unsolvable";
    case rules::SolveStatus::OutOfBudget:
      return "out_of_budget";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "unknown";
}

void print_json(const rules::SolveResult& result, std::ostream& out) {
  // ordered_json keeps the keys in the order they are set here; the plain json type would sort
  // them.
  nlohmann::ordered_json json;
  json["status"] = status_name(result.status);
  // null marks a board without a solution, which keeps it apart from 0 pours for one already won.
  json["pours"] = result.solved() ? nlohmann::ordered_json(result.pours()) : nullptr;
  json["proven_fewest"] = result.proven_fewest;
  // Set up as an array beforehand so that a result without moves prints [] and not null. Each move
  // is added as a pair, as [0,2].
  json["moves"] = nlohmann::ordered_json::array();
  for (const rules::Move& move : result.moves) json["moves"].push_back({move.from, move.to});
  json["states"] = result.states;
  out << json.dump() << '\n';
}

void print_text(const rules::SolveResult& result, const rules::SolverOptions& options,
                std::ostream& out) {
  switch (result.status) {
    case rules::SolveStatus::Unsolvable:
      out << "unsolvable\n";
      return;
    case rules::SolveStatus::OutOfBudget:
      // The status doesn't tell which limit ended the search, so the state count decides: at or
      // above max_states it was that limit, otherwise memory. The message then names the option
      // that would help.
      if (result.states >= options.max_states) {
        out << "out of budget: no solution within " << result.states
            << " states; allow more with --max-states\n";
      } else {
        out << "out of budget: no solution within " << options.max_bytes / kMegabyte
            << " MB of memory (" << result.states << " states); allow more with --max-memory\n";
      }
      return;
    case rules::SolveStatus::Solved:
      break;
  }
  // Gives "2 pours: 0->2 1->2", or "0 pours: the board is already won" when there was nothing to
  // do.
  out << result.pours() << (result.pours() == 1 ? " pour" : " pours");
  out << ':';
  for (const rules::Move& move : result.moves) out << ' ' << move.from << "->" << move.to;
  if (result.moves.empty()) out << " the board is already won";
  out << '\n';
}

}  // namespace

const char* SolveCommand::usage() {
  return "usage: decant-levels solve FILE --level N [options]\n"
         "       decant-levels solve --board JSON [--capacity N] [options]\n"
         "\n"
         "Finds the fewest pours that win a board without the extra bottle, as from->to pairs\n"
         "of bottle indices counted from 0. A level's board is its columns but the last.\n"
         "\n"
         "  --level N        the level of FILE, counting from 1\n"
         "  --board JSON     the board as bottles of colour ids, bottom unit first,\n"
         "                   as '[[1,1,2,2],[2,2,1,1],[],[]]'\n"
         "  --capacity N     units one bottle holds, for --board (default 4)\n"
         "  --quick          the same search, which is never slower than one that\n"
         "                   settles for longer lines\n"
         "  --max-states N   give up after meeting this many states (default 4000000)\n"
         "  --max-memory MB  give up before the search holds more than this many megabytes\n"
         "                   (default 256)\n"
         "  --json           one JSON object: status, pours, proven_fewest, moves, states\n"
         "  -h, --help       this text\n"
         "\n"
         "exit codes: 0 solved; 1 unsolvable, out of budget, or a file the game refuses;\n"
         "2 bad arguments\n";
}

int SolveCommand::run(const std::vector<std::string>& arguments, const CommandStreams& io) {
  const CommandArgs args(arguments, {"--quick", "--json"},
                         {"--level", "--board", "--capacity", "--max-states", "--max-memory"});
  rules::SolverOptions options;
  options.quick = args.has("--quick");
  options.max_states =
      args.number<std::size_t>("--max-states", options.max_states, 1, 1'000'000'000);
  // The option counts megabytes while the solver counts bytes, so the default is divided down and
  // the result multiplied back: 256 becomes 268435456. The upper bound of 1048576 MB comes to 2^40
  // bytes, which needs a 64-bit size_t.
  options.max_bytes =
      args.number<std::size_t>("--max-memory", options.max_bytes / kMegabyte, 1, 1'048'576) *
      kMegabyte;
  const std::vector<std::string>& files = args.positionals();
  if (files.size() > 1) {
    throw UsageError("takes one level file, got " + std::to_string(files.size()));
  }

  std::optional<rules::Board> board;
  if (const std::optional<std::string> text = args.value("--board")) {
    if (!files.empty()) throw UsageError("give a level file or --board, not both");
    // Options belonging to the other route are refused rather than ignored, here and for
    // --capacity below.
    if (args.has("--level")) throw UsageError("--level needs a level file, not --board");
    board = board_argument(*text, args.number("--capacity", rules::Board::kDefaultCapacity, 1, 8));
  } else {
    if (files.empty()) {
      throw UsageError("name a level file with --level N, or a board with --board");
    }
    // Tested apart from the read below, whose default of 1 would otherwise quietly pick the first
    // level.
    if (!args.has("--level")) {
      throw UsageError("--level is missing: which level of " + files[0] + "?");
    }
    if (args.has("--capacity")) {
      throw UsageError("--capacity applies to --board only; a level file's bottles hold " +
                       std::to_string(LevelFile::kCapacity));
    }
    const int level = args.number("--level", 1, 1, std::numeric_limits<int>::max());
    const LevelFile file = LevelFile::read(files[0]);
    for (const std::string& line : file.errors) io.err << line << '\n';
    // The file's errors are already printed, so this returns 1 instead of throwing, which would
    // add another message.
    if (!file.ok()) return 1;
    // level is at least 1 by the range given above, so together with this test the index level - 1
    // stays inside maps.
    if (static_cast<std::size_t>(level) > file.maps.size()) {
      throw UsageError(files[0] + " has no level " + std::to_string(level) +
                       (file.maps.empty() ? "; it holds none"
                                          : "; it holds 1 to " + std::to_string(file.maps.size())));
    }
    board = rules::Board::from_level(file.maps[level - 1], LevelFile::kCapacity);
  }

  rules::SolveResult result;
  try {
    result = rules::Solver(options).solve(*board);
  } catch (const std::invalid_argument& e) {
    // Rethrown as a UsageError so that a board the solver rejects exits with 2; left as it was, it
    // would exit with 1.
    throw UsageError(std::string("--board: ") + e.what());
  }
  if (args.has("--json")) {
    print_json(result, io.out);
  } else {
    print_text(result, options, io.out);
  }
  // Unsolvable and out of budget share the code 1; the printed status tells them apart.
  return result.solved() ? 0 : 1;
}

}  // namespace tools
