/*
 * Drives a ScriptRunner with short text scripts against a real World and checks what comes back.
 * The runner moves time through the callback it was given, so frames, waits and taps in a script
 * advance the very world the test looks at. In these tests run() gives 0 for a script that passes,
 * 1 for an expectation that fails and 2 for text that cannot be parsed.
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
  World world;
  // The step and the frame length handed over beside it must agree, or a wait would last a
  // different span of world time than the script asks for.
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
  for (const Case& c : cases) {
    try {
      runner.grammar().parse(c.script);
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptSyntaxError& e) {
      EXPECT_EQ(e.line(), c.line) << c.script;
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(runner.run("frames x\n", "bad.script"), 2);
}

TEST_F(Scripts, ExpectLogLooksOnlySinceThePreviousExpectLog) {
  LogWatcher log;
  Log::info("Banner ad loaded");
  EXPECT_EQ(runner.run("expect-log Banner ad\n", "s"), 0);
  // The first run used up the one matching line, and that mark outlives the run, so the same
  // expectation now fails.
  EXPECT_EQ(runner.run("expect-log Banner ad\n", "s"), 1);
  Log::info("reverse");
  // A passing expect-no-log leaves the mark alone: "reverse" is still there for the expect-log
  // after it.
  EXPECT_EQ(runner.run("expect-no-log full\nexpect-log rev\n", "s"), 0);
  Log::info("full");
  EXPECT_EQ(runner.run("expect-no-log full\n", "s"), 1);
}

TEST_F(Scripts, StopsAtTheFirstFailureAndQuitEndsEarly) {
  world.create("Canvas");
  Entity& hidden = world.create("PausePanel");
  hidden.set_active(false);
  EXPECT_EQ(runner.run("expect-active Canvas\nexpect-inactive PausePanel\n", "s"), 0);
  // Had the script gone on after the failed line, its 100 frames would show in Time::frame()
  // below.
  EXPECT_EQ(runner.run("expect-active PausePanel\nframes 100\n", "s"), 1);
  EXPECT_LT(Time::frame(), 100u);
  EXPECT_EQ(runner.run("expect-active Nobody\n", "s"), 1);
  EXPECT_EQ(runner.run("quit\nexpect-active Nobody\n", "s"), 0);
}

TEST_F(Scripts, WaitStepsWholeFramesAndTapPressesAndReleases) {
  struct Watcher : Component {
    int downs = 0, ups = 0;
    Vec2 where;
    void on_frame() override {
      // The comma keeps both steps under the if, so the position is taken on the press alone.
      if (Input::pointer_went_down()) ++downs, where = Input::pointer_position();
      if (Input::pointer_went_up()) ++ups;
    }
  };
  Input::reset();
  Watcher& w = world.create("w").add<Watcher>();
  EXPECT_EQ(runner.run("wait 0.5\n", "s"), 0);
  // Half a second at 60 frames a second is 30 whole frames.
  EXPECT_EQ(Time::frame(), 30u);
  EXPECT_EQ(runner.run("tap 120 340\n", "s"), 0);
  EXPECT_EQ(w.downs, 1);
  EXPECT_EQ(w.ups, 1);
  EXPECT_EQ(w.where, (Vec2{120, 340}));
}
