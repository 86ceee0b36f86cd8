// The board's play-script commands, run the way ./play runs a script.
#include <gtest/gtest.h>

#include "base/JsonTree.h"
#include "components/scripts/BoardScriptCommands.h"
#include "content/scenes/MainScene.h"
#include "newscrepts/GameManager.h"
#include "platform/ScriptRunner.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

// Each test gets its own harness, with both scenes registered and started before the script runs.
// The board commands are added to the runner's grammar here and step frames on this same harness,
// so a script and the test's own checks see one game.
class BoardScript : public ::testing::Test {
 protected:
  void SetUp() override {
    h.add_scene("Catalogue", board_test::build_catalogue_scene);
    h.add_scene("Main", content::build_main_scene);
    h.start();
    components::add_board_commands(runner.grammar(), [this](int n) { h.frames(n); });
  }
  // Returns the runner's result: 0 when the whole script passes, 1 when a command fails, and 2
  // when a line is malformed. The script name given here is what malformed-line messages begin
  // with.
  int run(const std::string& script) { return runner.run(script, "test.script"); }

  testing_support::Harness h;
  // Declared after the harness because its callback steps that harness: members are destroyed in
  // reverse order, so the runner goes first.
  engine::ScriptRunner runner{[this] { h.frames(1); }, 1.0f / 60.0f};
};

// Columns read bottom to top. Bottle 1 gives its top 11 to empty bottle 2, undo takes that back,
// and the same pour is made again. Then 0 pours its 10 onto the three 10s in bottle 1, and 2
// returns its 11 to bottle 0, leaving two full bottles of one colour each.
TEST_F(BoardScript, PlaysALevelToItsWin) {
  // Easy 3: [11,11,11,10] [10,10,10,11] [] [] [], the last column for the extra bottle.
  const char* script = R"(
start Easy 3
expect-state Playing
expect-board [[11,11,11,10],[10,10,10,11],[],[]]
tap-bottle 1
tap-bottle 2
wait 1.5
expect-board [[11,11,11,10],[10,10,10],[11],[]]
undo
expect-board [[11,11,11,10],[10,10,10,11],[],[]]
tap-bottle 1
tap-bottle 2
wait 1.5
tap-bottle 0
tap-bottle 1
wait 1.5
tap-bottle 2
tap-bottle 0
wait 1.5
expect-board [[11,11,11,11],[10,10,10,10],[],[]]
expect-state Over
progress Easy
)";
  // The output is captured before anything is asserted, so a failing script prints what it said.
  testing::internal::CaptureStdout();
  const int result = run(script);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 0) << out;
  EXPECT_NE(out.find(R"({"mode":"Easy","progress":3})"), std::string::npos) << out;
}

TEST_F(BoardScript, PrintsTheBoardAsOneJsonLine) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(run("start Easy 3\ntap-bottle 0\nboard\n"), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // Takes the last board printed and parses through to the end of the output, so the board command
  // has to be the script's last line that prints.
  const auto line = nlohmann::json::parse(out.substr(out.rfind("{\"bottles\"")));
  EXPECT_EQ(line["state"], "Playing");
  EXPECT_EQ(line["isTra"], false);
  ASSERT_EQ(line["bottles"].size(), 4u);
  // A band is a colour and its count of units, bottom first: [11,11,11,10] becomes [11,3] and
  // [10,1].
  EXPECT_EQ(line["bottles"][0]["bands"], nlohmann::json::parse("[[11,3],[10,1]]"));
  EXPECT_EQ(line["bottles"][0]["lifted"], true);
  EXPECT_EQ(line["bottles"][1]["bands"], nlohmann::json::parse("[[10,3],[11,1]]"));
  EXPECT_EQ(line["bottles"][3]["bands"], nlohmann::json::parse("[]"));
}

// These are well-formed lines that fail when they run, hence result 1 and not 2. Bottles count
// from 0, so 4 is the first index past this board's four bottles.
TEST_F(BoardScript, FailsWithAReasonOnAWrongBoardOrABadArgument) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"start Easy 3\nexpect-board [[3,3]]\n", "the board is [[11,11,11,10],[10,10,10,11],[],[]]"},
      {"start Easy 3\nexpect-state Over\n", "the board is Playing, not Over"},
      {"start Easy 3\nexpect-state Won\n", "no state is named \"Won\""},
      {"start Easy 3\ntap-bottle 4\n", "there is no bottle 4"},
      {"start Easy 3\nexpect-board [3,\n", "expect-board needs a JSON list"},
      {"start Medium 1\n", "no mode is named \"Medium\""},
      {"start Easy 999\n", "Easy has no level 999"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(c.script), 1) << c.script;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

// Printing or comparing an expectation nested thousands deep overflowed the stack; a long
// one was echoed whole.
TEST_F(BoardScript, AnExpectedBoardIsBoundedInDepthAndQuotedInPart) {
  std::string long_list = "[[1";
  for (int i = 0; i < 100'000; ++i) long_list += ",1";
  long_list += "]]";
  // The second case never closes its brackets, yet the reason must still be the depth. The third
  // is only two levels deep but has 100,001 entries, so it reaches the comparison and tests the
  // shortened quotation.
  const struct {
    std::string expected;
    std::string reason;
  } cases[] = {
      {std::string(100'000, '[') + std::string(100'000, ']'),
       "expect-board needs a JSON list of lists of colour ids: lists and objects nested deeper "
       "than 64 levels\n"},
      {std::string(100'000, '['), "nested deeper than 64 levels\n"},
      {long_list, ", not [[1,1,1,1"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run("start Easy 3\nexpect-board " + c.expected + "\n"), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.reason), std::string::npos) << err.substr(0, 400);
    EXPECT_LT(err.size(), 500u) << err.substr(0, 400);
  }
}

// Such a gap once compared false both ways and so always held.
TEST_F(BoardScript, AGapThatIsNotAFiniteNumberIsAMalformedLine) {
  // 1e300 is finite as a double but lies beyond the range of a float, so it has to be refused
  // along with nan and inf.
  for (const char* line : {"expect-bottle-gap 1 nan nan", "expect-bottle-gap 1 0 inf",
                           "expect-bottle-gap 1 1e300 0"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(std::string("start Easy 3\n") + line + "\n"), 2) << line;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("test.script: malformed script, line 2: "), std::string::npos) << err;
  }
}

}  // namespace
