/*
 * Runs the validate command over small level files and pins its exit code, its results on one
 * stream and its faults and notes on the other. The fixture writes each file, runs the command and
 * hands back the code and both texts. Many inputs start from the map whose par is 3 and change one
 * thing, so a failing case points at one check. Texts are compared literally, so new wording in
 * the command must be matched here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "rules/Solver.h"
#include "tests/tools/LevelsCommandRun.h"
#include "tools/LevelWriter.h"

using levels_test::file_of;
using levels_test::kParThree;
using levels_test::kUnwinnable;
using levels_test::level;

namespace {

// One input that must be refused. The name serves both as the file to write and as the trace
// label, so a failed check tells which case it was.
struct BadFile {
  const char* name;
  std::string text;
  // The one fault line, "{file}" standing for the file's path; the line starts with it.
  std::string fault;
};

// Puts the real path in place of each "{file}", which is six characters long. The search starts
// again from the front after each replacement, so the path must not itself contain "{file}", or
// the loop would never end.
std::string with_file(std::string text, const std::string& file) {
  for (std::size_t at; (at = text.find("{file}")) != std::string::npos;) text.replace(at, 6, file);
  return text;
}

}  // namespace

class ValidateCommand : public levels_test::LevelsCommandTest {};

// Each text breaks one rule only, because the checks below accept just one line of faults. Faults
// found while loading and faults found by solving are mixed here: a par of -3 is refused before
// any search, while a par of 5 is well formed and fails only once the solver has proven 3.
TEST_F(ValidateCommand, NamesTheFileLevelAndColumnOfEachFault) {
  const std::string good = level(1, kParThree);
  // The numbers isolate the rule under test. The broken JSON has 12 characters, so its fault is at
  // column 13, just past the end. In the over-capacity case one column holds 5 units, yet colours
  // 1 and 2 have 2 + 2 and 3 + 1 units, so neither exceeds 4. In the colour-units case it is the
  // reverse: columns of 3 and 2 units fit, but colour 1 adds up to 5.
  const std::vector<BadFile> cases = {
      {"not-json.json", "{\"levels\": [", "{file}:1:13: not valid JSON"},
      {"levels-type.json", "{\"levels\": 3}", "{file}: levels is 3; expected an array"},
      {"no-wrong.json", file_of({good, level(3, kParThree)}),
       "{file}: level 2: \"no\" is 3; expected 2, the level's position in \"levels\""},
      {"no-type.json", file_of({"{\"no\": \"one\", \"map\": [" + kParThree + "]}"}),
       "{file}: level 1: levels[0].no is the string \"one\"; expected an integer"},
      {"map-missing.json", file_of({good, "{\"no\": 2}"}),
       "{file}: level 2: \"map\" is missing; expected a list of at least 2 columns"},
      {"palette.json",
       file_of({good, level(2, "{\"values\": [1]}, {\"values\": [12]}, {\"values\": []}")}),
       "{file}: level 2, column 2: colour id 12 at unit 1 is outside the palette; expected 0 to "
       "11"},
      {"over-capacity.json",
       file_of(
           {level(1, "{\"values\": [1, 1, 2, 2, 2]}, {\"values\": [2, 1, 1]}, {\"values\": []}")}),
       "{file}: level 1, column 1: 5 units; expected at most 4, what one bottle holds"},
      {"colour-units.json",
       file_of({level(1, "{\"values\": [1, 1, 1]}, {\"values\": [1, 1]}, {\"values\": []}")}),
       "{file}: level 1: colour 1 has 5 units in columns 1 and 2; expected at most 4, what one "
       "bottle holds"},
      {"already-won.json",
       file_of({good, level(2, "{\"values\": [1, 1]}, {\"values\": [2]}, {\"values\": []}")}),
       "{file}: level 2: the level is won before the first pour"},
      {"dry.json", file_of({level(1, "{\"values\": []}, {\"values\": []}, {\"values\": []}")}),
       "{file}: level 1: no bottle holds liquid, so the level could never end"},
      {"unsolvable.json", file_of({good, level(2, kUnwinnable)}),
       "{file}: level 2: cannot be won without the extra bottle"},
      {"par-wrong.json", file_of({good, level(2, kParThree, ", \"par\": 5")}),
       "{file}: level 2: \"par\" is 5; the fewest pours are 3"},
      {"par-type.json", file_of({level(1, kParThree, ", \"par\": \"3\"")}),
       "{file}: level 1: levels[0].par is the string \"3\"; expected an integer"},
      {"par-negative.json", file_of({level(1, kParThree, ", \"par\": -3")}),
       "{file}: level 1: \"par\" is -3; expected the fewest pours, 0 or more"},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.name);
    const std::string file = write(bad.name, bad.text);
    const levels_test::Ran ran = run({"validate", file});
    EXPECT_EQ(ran.code, 1);
    const std::string fault = with_file(bad.fault, file);
    // Only the start is compared, since a message may go on after the expected part, as a JSON
    // error can. If the output is shorter, substr gives what there is and the comparison fails
    // normally.
    EXPECT_EQ(ran.err.substr(0, fault.size()), fault) << ran.err;
    // One newline means one fault, so a bad value must not set off further messages about the same
    // level.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    EXPECT_TRUE(ran.out.ends_with(", 1 fault\n")) << ran.out;
  }
}

// The unreadable file comes first on purpose: the good one must still be solved and reported after
// it, while the exit code stays 1 for the run as a whole.
TEST_F(ValidateCommand, NamesAFileItCannotReadAndGoesOnToTheNext) {
  const std::string missing = path("missing.json");
  const std::string good = write("good.json", file_of({level(1, kParThree)}));
  const levels_test::Ran ran = run({"validate", missing, good});
  EXPECT_EQ(ran.code, 1);
  EXPECT_TRUE(ran.err.starts_with(missing + ": cannot read the file: ")) << ran.err;
  EXPECT_EQ(ran.out, missing + ": refused, 1 fault\n" + good + ": level 1: par 3\n" + good +
                         ": 1 level, par 3, valid\n");
}

// A FIFO would block the reader until someone wrote to it; a folder reads as nothing.
TEST_F(ValidateCommand, RefusesWhatIsNotARegularFileWithoutWaitingForIt) {
  const std::string fifo = path("fifo.json");
  // An assertion that ends the test, because without the FIFO the first case would only check a
  // missing file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = path("folder.json");
  std::filesystem::create_directory(folder);
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {fifo, "it is a FIFO, not a regular file"},
      {folder, "it is a directory"},
      {"/dev/zero", "it is a device, not a regular file"},
  };
  // The device matters as much as the FIFO: /dev/zero never reaches an end, so a reader that did
  // not look at the file type first would read without stopping.
  for (const auto& c : cases) {
    const levels_test::Ran ran = run({"validate", c.file});
    EXPECT_EQ(ran.code, 1);
    EXPECT_EQ(ran.err, c.file + ": cannot read the file: " + c.reason + "\n");
  }
}

TEST_F(ValidateCommand, PrintsEachLevelsParAndPassesWhatTheWriterWrites) {
  // Pars from the solver, written as the generator's output is: validate must read them back.
  const std::vector<rules::LevelMap> maps = {
      {{1, 1, 2, 2}, {2, 2, 1, 1}, {}, {}},
      {{0, 1, 0}, {1, 0, 1}, {}, {}},
      {{3, 3, 1}, {1, 3, 3}, {1}, {}},
  };
  // Kept in step with the maps: the par at index i belongs to the map at index i, and the writer
  // and the expected text both rely on it.
  std::vector<int> pars;
  for (const rules::LevelMap& map : maps) {
    pars.push_back(rules::Solver().solve(rules::Board::from_level(map)).pours());
  }
  const std::string written = path("written.json");
  // Written by the real writer instead of by hand, so a change in its format that the loader
  // refuses shows up here.
  tools::LevelWriter::write_file(written, maps, pars);
  const std::string bare = write("bare.json", file_of({level(1, kParThree)}));

  const levels_test::Ran ran = run({"validate", written, bare});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  std::string expected;
  // Level numbers start at 1 while the index starts at 0, so maps[0] is printed as level 1.
  for (std::size_t i = 0; i < maps.size(); ++i) {
    expected +=
        written + ": level " + std::to_string(i + 1) + ": par " + std::to_string(pars[i]) + "\n";
  }
  // The summary gives the lowest and highest par of the whole file, not those of the first and
  // last level.
  const auto [low, high] = std::ranges::minmax(pars);
  expected += written + ": 3 levels, par " + std::to_string(low) + " to " + std::to_string(high) +
              ", valid\n";
  expected += bare + ": level 1: par 3\n" + bare + ": 1 level, par 3, valid\n";
  EXPECT_EQ(ran.out, expected);
}

// Running out of budget says nothing about whether the level can be won, so the message must say
// that the par is unproven instead of calling the level unwinnable.
TEST_F(ValidateCommand, ALevelTheSolverGivesUpOnIsAFault) {
  const std::string file = write("big.json", file_of({level(1, kParThree)}));
  // The same map passes elsewhere with par 3; a limit of 2 states is too small to finish its
  // search, so only the budget can cause the fault.
  const levels_test::Ran ran = run({"validate", file, "--max-states", "2"});
  EXPECT_EQ(ran.code, 1);
  EXPECT_TRUE(ran.err.starts_with(file + ": level 1: the solver gave up after ")) << ran.err;
  EXPECT_NE(ran.err.find("its par is not proven"), std::string::npos) << ran.err;
}

TEST_F(ValidateCommand, NotesAFileWithoutALevelsList) {
  const std::string file = write("settings.json", "{\"sdk_key\": \"x\"}");
  const levels_test::Ran ran = run({"validate", file});
  EXPECT_EQ(ran.code, 0);
  EXPECT_EQ(ran.out, file + ": 0 levels, valid\n");
  // The note goes to the error stream although the code is 0, so text on that stream does not by
  // itself mean a failed run.
  EXPECT_NE(ran.err.find(file + ": note: no \"levels\" list"), std::string::npos) << ran.err;
}
