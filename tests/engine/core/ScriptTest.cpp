/*
 * Feeds short text scripts to a ScriptRunner and checks how they are refused, how they run and
 * which result code comes back. Malformed scripts go straight to the grammar, which reports them
 * by exception, and some also go through run, which reports the same trouble as 2. A failed
 * expectation gives 1, and success or an early quit gives 0. The runner advances the fixture's
 * World through a callback, so the frame count and a component's hooks show what a script really
 * did.
 */
#include <gtest/gtest.h>

#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

struct Case {
  const char* script;
  int line;
  const char* fragment;
};

class Scripts : public ::testing::Test {
 protected:
  // The script is refused at the case's line with a message holding its fragment.
  void ExpectMalformed(const Case& c) {
    try {
      runner.grammar().parse(c.script);
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptSyntaxError& e) {
      EXPECT_EQ(e.line(), c.line) << c.script;
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }

  // Declared before the runner, so the world is still there for as long as the runner's callback
  // can step it.
  World world;
  ScriptRunner runner{[this] { world.step(1 / 60.f); }, 1 / 60.f};
};

}  // namespace

TEST_F(Scripts, MalformedLinesNameTheLineAndWhatWasExpected) {
  const Case cases[] = {
      {"frames 2\nbogus 1\n", 2, "unknown command \"bogus\""},
      {"# comment\n\ntap 10\n", 3, "expected \"tap <a number> <a number>\""},
      {"wait soon\n", 1, "expected \"wait <a number>\""},
      {"frames 1.5\n", 1, "expected \"frames <a whole number>\""},
      {"quit now\n", 1, "too many arguments"},
      {"expect-log   # nothing after the command\n", 1, "expected \"expect-log <some text>\""},
  };
  for (const Case& c : cases) ExpectMalformed(c);
  EXPECT_EQ(runner.run("frames x\n", "bad.script"), 2);
}

// Each of these once ran no frames (or hours of them) and passed: a comparison with
// not-a-number is false both ways, and an infinite wait is no frames at all.
TEST_F(Scripts, NumbersAScriptCannotMeanAreMalformedLines) {
  // Text that does not read as a finite number gets "expected", while a readable number outside
  // the limits gets "takes". So 2147483647, which still fits a 32-bit int, fails on the range, and
  // 99999999999, which does not fit, fails as no whole number.
  const Case cases[] = {
      {"wait nan\n", 1, "expected \"wait <a number>\", not \"nan\""},
      {"wait inf\n", 1, "expected \"wait <a number>\", not \"inf\""},
      {"frames 1\nwait -infinity\n", 2, "expected \"wait <a number>\", not \"-infinity\""},
      {"wait 1e400\n", 1, "expected \"wait <a number>\", not \"1e400\""},
      {"wait 1e12\n", 1, "wait takes a number from 0 to 600, not 1e12"},
      {"wait 1e6\n", 1, "wait takes a number from 0 to 600, not 1e6"},
      {"wait -0.5\n", 1, "wait takes a number from 0 to 600, not -0.5"},
      {"frames 2147483647\n", 1, "frames takes a whole number from 0 to 36000, not 2147483647"},
      {"frames -1\n", 1, "frames takes a whole number from 0 to 36000, not -1"},
      {"frames 99999999999\n", 1, "expected \"frames <a whole number>\", not \"99999999999\""},
      {"tap nan nan\n", 1, "expected \"tap <a number> <a number>\", not \"nan\""},
      {"tap 10 1e300\n", 1, "tap takes a number from -1000000 to 1000000, not 1e300"},
  };
  for (const Case& c : cases) {
    ExpectMalformed(c);
    EXPECT_EQ(runner.run(c.script, "s"), 2) << c.script;
  }
  // One case has a good "frames 1" ahead of its bad line, so a count of zero shows that the whole
  // script is parsed before its first line runs.
  EXPECT_EQ(Time::frame(), 0u) << "a malformed script runs no line";
  // The ends of the ranges are good lines.
  EXPECT_NO_THROW(runner.grammar().parse("wait 600\nwait 0\nframes 36000\ntap -1000000 1e6\n"));
}

TEST_F(Scripts, ExpectLogLooksOnlySinceThePreviousExpectLog) {
  LogWatcher log;
  Log::info("Banner ad loaded");
  EXPECT_EQ(runner.run("expect-log Banner ad\n", "s"), 0);
  // The run before this one used up the banner line, and that position in the log carries over
  // from one run to the next.
  EXPECT_EQ(runner.run("expect-log Banner ad\n", "s"), 1);
  Log::info("reverse");
  // The expect-no-log must leave "reverse" in place for the expect-log after it, which matches on
  // a part of the line.
  EXPECT_EQ(runner.run("expect-no-log full\nexpect-log rev\n", "s"), 0);
  Log::info("full");
  EXPECT_EQ(runner.run("expect-no-log full\n", "s"), 1);
}

TEST_F(Scripts, StopsAtTheFirstFailureAndQuitEndsEarly) {
  world.create("Canvas");
  Entity& hidden = world.create("PausePanel");
  hidden.set_active(false);
  EXPECT_EQ(runner.run("expect-active Canvas\nexpect-inactive PausePanel\n", "s"), 0);
  // Had the script gone on after its failed first line, the count would have reached 100 frames.
  EXPECT_EQ(runner.run("expect-active PausePanel\nframes 100\n", "s"), 1);
  EXPECT_LT(Time::frame(), 100u);
  EXPECT_EQ(runner.run("expect-active Nobody\n", "s"), 1);
  // The same expectation failed one line earlier, so a 0 here means it was not reached.
  EXPECT_EQ(runner.run("quit\nexpect-active Nobody\n", "s"), 0);
}

TEST_F(Scripts, WaitStepsWholeFramesAndTapPressesAndReleases) {
  struct Watcher : Component {
    int downs = 0, ups = 0;
    Vec2 where;
    void on_frame() override {
      // The comma keeps both actions under the one if, so the position is taken in the frame that
      // sees the press.
      if (Input::pointer_went_down()) ++downs, where = Input::pointer_position();
      if (Input::pointer_went_up()) ++ups;
    }
  };
  Input::reset();
  Watcher& w = world.create("w").add<Watcher>();
  EXPECT_EQ(runner.run("wait 0.5\n", "s"), 0);
  // Half a second at 1/60 of a second per frame makes 30 frames.
  EXPECT_EQ(Time::frame(), 30u);
  // A number too small for a normal double is still a number.
  EXPECT_EQ(runner.run("wait 1e-310\n", "s"), 0);
  EXPECT_EQ(Time::frame(), 30u);
  EXPECT_EQ(runner.run("tap 120 340\n", "s"), 0);
  EXPECT_EQ(w.downs, 1);
  EXPECT_EQ(w.ups, 1);
  EXPECT_EQ(w.where, (Vec2{120, 340}));
}
