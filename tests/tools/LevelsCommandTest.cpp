/*
 * Runs the command-line tool in-process and checks the three things a caller sees: exit code,
 * standard output and standard error. Help exits with 0, arguments that make no sense exit with 2
 * and leave standard output empty, and a level that cannot be won makes stats exit with 1. The
 * fixture gives each test a folder of its own, into which the tests write small level files before
 * they run the tool on them.
 */
#include <gtest/gtest.h>

#include "tests/tools/LevelsCommandRun.h"

using levels_test::file_of;
using levels_test::kParThree;
using levels_test::kUnwinnable;
using levels_test::level;

// The class name becomes the suite name, which the fixture puts into the folder's name. Tests of
// different suites therefore never meet in one folder, even if their own names match.
class LevelsCommand : public levels_test::LevelsCommandTest {};

TEST_F(LevelsCommand, HelpOnTheToolAndEachCommandExitsZero) {
  // Each pair holds the arguments and the start of the expected output, as the help goes on after
  // its usage line.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--help"}, "usage: decant-levels COMMAND"},
      {{"-h"}, "usage: decant-levels COMMAND"},
      {{"validate", "--help"}, "usage: decant-levels validate FILE..."},
      {{"solve", "-h"}, "usage: decant-levels solve FILE --level N"},
      {{"stats", "--help"}, "usage: decant-levels stats FILE"},
      // Help wins over a fault elsewhere on the line.
      {{"solve", "--no-such-flag", "--help"}, "usage: decant-levels solve"},
      {{"--version"}, "decant-levels test\n"},
  };
  for (const auto& [args, start] : cases) {
    // Needs at least one argument in each case; back() on an empty list is undefined.
    SCOPED_TRACE(args.back());
    const levels_test::Ran ran = run(args);
    EXPECT_EQ(ran.code, 0);
    EXPECT_TRUE(ran.out.starts_with(start)) << ran.out;
    EXPECT_EQ(ran.err, "");
  }
}

TEST_F(LevelsCommand, BadArgumentsGiveOneLineNamingThemAndExitTwo) {
  // Two levels, so that asking for level 3 is just out of range and the message can name 1 to 2 as
  // what the file holds.
  const std::string file = write("two.json", file_of({level(1, kParThree), level(2, kParThree)}));
  const std::string board = "[[1,1,2,2],[2,2,1,1],[],[]]";
  // Character positions count from 1. "[[1,1" has five characters, so the fault is at 6, where the
  // text ends too soon. In "[[1], [222..." the overlong number begins at character 8, and that is
  // the position given rather than its far end. Bottles and units, in contrast, count from 0: in
  // [[1,-2]] the bad value is bottle 0, unit 1. The very long arguments check that a message
  // quotes only the beginning of what it was given.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "decant-levels: name a command"},
      {{"mix"}, "decant-levels: unknown command \"mix\""},
      {{"solve", "--board", board, "--fast"}, "decant-levels solve: unknown flag --fast"},
      {{"solve", "--board"}, "decant-levels solve: --board needs a value"},
      {{"solve", "--board", board, "--json=yes"}, "decant-levels solve: --json takes no value"},
      {{"solve", file, "--level", "1", "--level=2"}, "decant-levels solve: --level is given twice"},
      {{"solve"}, "decant-levels solve: name a level file with --level N, or a board with --board"},
      {{"solve", file}, "decant-levels solve: --level is missing: which level of " + file + "?"},
      {{"solve", file, "--level", "x"},
       "decant-levels solve: --level is \"x\"; expected a whole number"},
      {{"solve", file, "--level", "0"},
       "decant-levels solve: --level is \"0\"; expected a whole number"},
      {{"solve", file, "--level", "3"},
       "decant-levels solve: " + file + " has no level 3; it holds 1 to 2"},
      {{"solve", file, file, "--level", "1"}, "decant-levels solve: takes one level file, got 2"},
      {{"solve", file, "--board", board},
       "decant-levels solve: give a level file or --board, not both"},
      {{"solve", file, "--level", "1", "--capacity", "3"},
       "decant-levels solve: --capacity applies to --board only"},
      {{"solve", "--board", "[[1,1"},
       "decant-levels solve: --board is not JSON: the fault is at character 6"},
      // Nested this deep the board would overflow the stack of the code that prints it.
      {{"solve", "--board", std::string(100'000, '[') + std::string(100'000, ']')},
       "decant-levels solve: --board: lists and objects nested deeper than 64 levels; expected a "
       "list"},
      {{"solve", "--board", "[\"" + std::string(130'000, 'x') + "\"]"},
       "decant-levels solve: --board: bottle 0 is \"xxxxxxxxxx"},
      {{"solve", "--board", "[[1], [" + std::string(130'000, '2') + "]]"},
       "decant-levels solve: --board is not JSON: the fault is at character 8"},
      {{"solve", file, "--level", std::string(130'000, '9')},
       "decant-levels solve: --level is \"9999999999999999999999999999999999999999...\"; expected"},
      {{"solve", "--board", "{\"bottles\": []}"},
       "decant-levels solve: --board is {\"bottles\":[]}; expected a list of bottles"},
      {{"solve", "--board", "[[1,2],3]"},
       "decant-levels solve: --board: bottle 1 is 3; expected a list of bottles"},
      {{"solve", "--board", "[[1,-2]]"},
       "decant-levels solve: --board: bottle 0, unit 1 is -2; expected a colour id"},
      {{"solve", "--board", "[[1.5]]"},
       "decant-levels solve: --board: bottle 0, unit 0 is 1.5; expected a colour id"},
      {{"solve", "--board", "[[1],[1,1,1,1,1]]"},
       "decant-levels solve: --board: bottle 1 holds 5 units; expected at most 4"},
      {{"solve", "--board", "[[1,1,1]]", "--capacity", "2"},
       "decant-levels solve: --board: bottle 0 holds 3 units; expected at most 2"},
      {{"solve", "--board", "[[1]]", "--capacity", "9"},
       "decant-levels solve: --capacity is \"9\""},
      {{"solve", "--board", "[[300],[]]"}, "decant-levels solve: --board: "},
      {{"solve", "--board", board, "--max-states", "-1"},
       "decant-levels solve: --max-states is \"-1\""},
      {{"validate"}, "decant-levels validate: name at least one level file"},
      {{"validate", file, "--jobs", "0"}, "decant-levels validate: --jobs is \"0\""},
      {{"stats"}, "decant-levels stats: takes one level file, got 0"},
      {{"stats", file, "--quick"}, "decant-levels stats: unknown flag --quick"},
  };
  for (const auto& [args, start] : cases) {
    // The expected text labels the case, since the first case has no arguments to show.
    SCOPED_TRACE(start);
    const levels_test::Ran ran = run(args);
    EXPECT_EQ(ran.code, 2);
    // Nothing may reach standard output on bad arguments, so a script reading it does not take an
    // error for a result.
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(ran.err.starts_with(start)) << ran.err;
    // One newline means one line: the message is ended properly and no usage text follows it.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    // However long the argument, the line quotes only its start.
    EXPECT_LT(ran.err.size(), 300u) << ran.err.substr(0, 300);
  }
}

TEST_F(LevelsCommand, StatsTabulatesEachLevelAndSumsUp) {
  // One level that can be won and one that cannot, so the table, the summary and the fault all
  // appear in one run.
  const std::string file =
      write("mixed.json", file_of({level(1, kParThree), level(2, kUnwinnable)}));
  const levels_test::Ran ran = run({"stats", file});
  // The unwinnable level sets the exit code, yet the table is still printed in full, with the
  // fault going to standard error.
  EXPECT_EQ(ran.code, 1);
  // One empty bottle of each map is left out of the counts. kParThree lists four bottles, two of
  // them empty, and its row shows 3 and 1; kUnwinnable lists three, and its row shows 2 and 0. The
  // par summary covers solved levels only: the mean is 3.0 from the single par of 3, with "none"
  // not counted as 0.
  EXPECT_EQ(ran.out,
            "level  colours  bottles  empty   par\n"
            "    1        2        3      1     3\n"
            "    2        2        2      0  none\n" +
                file + ": 2 levels, 2 colours, 2 to 3 bottles, par 3 (mean 3.0)\n");
  EXPECT_EQ(ran.err, file + ": level 2: cannot be won without the extra bottle\n");

  // The same winnable level alone exits with 0, which ties the 1 above to the second level.
  const std::string good = write("good.json", file_of({level(1, kParThree)}));
  EXPECT_EQ(run({"stats", good}).code, 0);
}
