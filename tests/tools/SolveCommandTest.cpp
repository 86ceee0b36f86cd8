/*
 * Tests the solve command from its arguments to its printed answer, both as a line of text and as
 * JSON. Several shortest solutions can exist, so the tests read the printed pours back into moves,
 * replay them on a board built separately and check that it is won. Failures are covered too:
 * boards with no solution, searches that hit a limit and a level file the loader refuses. The
 * helpers above the tests turn each output form into moves and build one board large enough to run
 * out of memory budget.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "base/JsonTree.h"
#include "tests/rules/Replay.h"
#include "tests/tools/LevelsCommandRun.h"

using levels_test::file_of;
using levels_test::kParThree;
using levels_test::kUnwinnable;
using levels_test::level;

namespace {

// The pours of a "N pours: a->b c->d" line.
std::vector<rules::Move> moves_of(const std::string& line) {
  std::vector<rules::Move> moves;
  // Only numbers joined by an arrow match, so the leading count is skipped: "3 pours: 0->2 1->0"
  // gives the moves 0 to 2 and 1 to 0.
  const std::regex pair(R"((\d+)->(\d+))");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator();
       ++it) {
    moves.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  }
  return moves;
}

// A template because the tests parse with two JSON types, one that keeps key order and one that
// does not. at() throws if a pair is too short, so malformed output fails the test.
template <class Json>
std::vector<rules::Move> json_moves(const Json& pairs) {
  std::vector<rules::Move> moves;
  for (const auto& pair : pairs)
    moves.push_back({pair.at(0).template get<int>(), pair.at(1).template get<int>()});
  return moves;
}

// The same bottles are written out again as rules::Board values in the tests. The two must stay
// equal, or the printed pours would be replayed on the wrong board.
const char* const kTwoColours = "[[1,1,2,2],[2,2,1,1],[],[]]";
// Three colours and two empty bottles, a line of several pours.
const char* const kThreeColours = "[[0,1,2,0],[1,2,0,1],[2,0,1,2],[],[]]";

// Sixty colours shuffled over sixty bottles and two empty ones: a search that outgrows a
// megabyte within a few thousand states.
std::string sixty_colours() {
  std::vector<int> units;
  // Four units of each colour, 240 in all, enough to fill sixty bottles of four.
  for (int colour = 0; colour < 60; ++colour) units.insert(units.end(), 4, colour);
  // A fixed seed, and a generator whose sequence the C++ standard defines, give the same board on
  // each run.
  std::mt19937 random(1);
  // A Fisher-Yates shuffle written out by hand, as the result of std::shuffle may differ between
  // libraries. It swaps unit i with one from 0 to i. Stopping at i = 1 also keeps the unsigned
  // index from wrapping below zero.
  for (std::size_t i = units.size() - 1; i > 0; --i) std::swap(units[i], units[random() % (i + 1)]);
  nlohmann::json board = nlohmann::json::array();
  // Bottle b takes units 4b to 4b + 3, so the last one, b = 59, ends at unit 239.
  for (std::size_t b = 0; b < 60; ++b)
    board.push_back(std::vector<int>(units.begin() + 4 * b, units.begin() + 4 * b + 4));
  board.push_back(nlohmann::json::array());
  board.push_back(nlohmann::json::array());
  return board.dump();
}

}  // namespace

class SolveCommand : public levels_test::LevelsCommandTest {};

TEST_F(SolveCommand, PrintsTheFewestPoursOrSaysWhyThereAreNone) {
  // The winnable level is the second, so a command that ignored --level and took the first would
  // report it as unsolvable.
  const std::string file = write("two.json", file_of({level(1, kUnwinnable), level(2, kParThree)}));
  const rules::Board two_colours({{1, 1, 2, 2}, {2, 2, 1, 1}, {}, {}});
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string start;
    // The board the printed pours must win, with their number.
    std::optional<rules::Board> board;
    int pours = 0;
  };
  // The file case expects a board of three bottles although kParThree lists four, because a level
  // is solved without its extra bottle. [[1],[1]] also checks the singular "1 pour", and
  // [[1,1,1],[2]] is won as it stands. Cases without a board have no pours to replay.
  const std::vector<Case> cases = {
      {{"solve", "--board", kTwoColours}, 0, "3 pours: ", two_colours, 3},
      {{"solve", file, "--level", "2"},
       0,
       "3 pours: ",
       rules::Board({{1, 1, 2, 2}, {2, 2, 1, 1}, {}}),
       3},
      {{"solve", "--board", "[[1],[1]]"},
       0,
       "1 pour: ",
       rules::Board(std::vector<rules::Column>{{1}, {1}}),
       1},
      {{"solve", "--board", "[[1,1,1],[2]]", "--capacity", "3"},
       0,
       "0 pours: the board is already won\n",
       {},
       0},
      {{"solve", "--board", "[[1,2,1,2],[2,1,2,1]]"}, 1, "unsolvable\n", {}, 0},
      {{"solve", file, "--level", "1"}, 1, "unsolvable\n", {}, 0},
      {{"solve", "--board", kThreeColours, "--max-states", "2"},
       1,
       "out of budget: no solution within ",
       {},
       0},
      {{"solve", "--board", sixty_colours(), "--max-memory", "1"},
       1,
       "out of budget: no solution within 1 MB of memory (",
       {},
       0},
  };
  for (const Case& c : cases) {
    // Safe to index, as each case has at least three arguments.
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    const levels_test::Ran ran = run(c.args);
    EXPECT_EQ(ran.code, c.code) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_TRUE(ran.out.starts_with(c.start)) << ran.out;
    // Each limit names the option that raises it.
    if (ran.out.starts_with("out of budget")) {
      // Tells the two limits apart by the last argument: the memory case ends in "1", the states
      // case in "2". A new budget case with other values would need this line changed.
      const bool memory = c.args.back() == "1";
      EXPECT_NE(ran.out.find(memory ? "--max-memory" : "--max-states"), std::string::npos)
          << ran.out;
    }
    if (!c.board) continue;
    // Shortest lines are not unique, so the line is played rather than compared.
    const std::vector<rules::Move> moves = moves_of(ran.out);
    EXPECT_EQ(static_cast<int>(moves.size()), c.pours) << ran.out;
    EXPECT_TRUE(rules_test::replay(*c.board, moves).is_won()) << ran.out;
  }
}

TEST_F(SolveCommand, JsonGivesStatusPoursProofMovesAndStates) {
  const levels_test::Ran solved = run({"solve", "--board", kTwoColours, "--json"});
  ASSERT_EQ(solved.code, 0) << solved.err;
  // The ordered type keeps keys as they were printed. The plain one sorts them, which would make
  // the check on key order below meaningless.
  const auto json = nlohmann::ordered_json::parse(solved.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"status", "pours", "proven_fewest", "moves", "states"}));
  EXPECT_EQ(json["status"], "solved");
  EXPECT_EQ(json["pours"], 3);
  EXPECT_EQ(json["proven_fewest"], true);
  EXPECT_GT(json["states"].get<int>(), 0);
  EXPECT_TRUE(rules_test::replay(rules::Board({{1, 1, 2, 2}, {2, 2, 1, 1}, {}, {}}),
                                 json_moves(json["moves"]))
                  .is_won());

  // One board with no solution and one search stopped by its limit, which must be told apart by
  // status although the exit code is 1 for both.
  const std::vector<std::pair<std::vector<std::string>, std::string>> failures = {
      {{"solve", "--board", "[[1,2,1,2],[2,1,2,1]]", "--json"}, "unsolvable"},
      {{"solve", "--board", kThreeColours, "--json", "--max-states", "2"}, "out_of_budget"},
  };
  for (const auto& [args, status] : failures) {
    SCOPED_TRACE(status);
    const levels_test::Ran ran = run(args);
    EXPECT_EQ(ran.code, 1);
    const auto failed = nlohmann::json::parse(ran.out);
    EXPECT_EQ(failed["status"], status);
    // A failure keeps the keys but has null pours, not 0, since 0 is the answer for a board
    // already won.
    EXPECT_TRUE(failed["pours"].is_null());
    EXPECT_EQ(failed["proven_fewest"], false);
    EXPECT_EQ(failed["moves"], nlohmann::json::array());
  }
}

TEST_F(SolveCommand, QuickGivesTheFewestPoursAsTheFullSearchDoes) {
  const levels_test::Ran ran = run({"solve", "--board", kThreeColours, "--quick", "--json"});
  ASSERT_EQ(ran.code, 0) << ran.err;
  const auto json = nlohmann::json::parse(ran.out);
  EXPECT_EQ(json["proven_fewest"], true);
  // The expected number comes from a second run without --quick, so the two searches are compared
  // with each other. Only the count is compared, as their moves may differ.
  EXPECT_EQ(json["pours"],
            nlohmann::json::parse(run({"solve", "--board", kThreeColours, "--json"}).out)["pours"]);
  const std::vector<rules::Move> moves = json_moves(json["moves"]);
  EXPECT_EQ(json["pours"], moves.size());
  const rules::Board board({{0, 1, 2, 0}, {1, 2, 0, 1}, {2, 0, 1, 2}, {}, {}});
  EXPECT_TRUE(rules_test::replay(board, moves).is_won());
}

TEST_F(SolveCommand, AFileTheGameRefusesGivesTheLoadersLines) {
  // The file's only level is numbered 2 but stands first, which breaks the loader's rule that
  // numbers follow position.
  const std::string file = write("bad.json", file_of({level(2, kParThree)}));
  const levels_test::Ran ran = run({"solve", file, "--level", "1"});
  // The arguments are fine and the file is at fault, so the code is 1 rather than the 2 used for
  // bad arguments.
  EXPECT_EQ(ran.code, 1);
  EXPECT_EQ(ran.out, "");
  // Compared in full, which shows that the command adds no line of its own to the loader's
  // message.
  EXPECT_EQ(ran.err,
            file + ": level 1: \"no\" is 2; expected 1, the level's position in \"levels\"\n");
}
