/*
 * Tests the routine factories of SSimple_Coroutine by running what they build on a plain host
 * component. Callbacks write their label and the current frame into a shared trace, so one
 * comparison checks order, timing and the number of calls. Frame 0 stands for the start call
 * itself, since running a routine carries out its first step at once. Later steps come from
 * frames(), some with 1/40 second frames so that delays turn into small frame counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "newscrepts/SSimple_Coroutine.h"
#include "tests/newscrepts/routines/RoutineFixture.h"
#include "tests/support/LogWatcher.h"

using engine::Routine;
using engine::Time;
using routines_test::RoutineFixture;
using testing_support::LogWatcher;
using SC = SSimple_Coroutine;

namespace {

class Factories : public RoutineFixture {
 protected:
  std::vector<std::string> trace;
  // The frame is read when the action runs, not when it is made, so the trace shows the moment of
  // the callback. The action holds the fixture's pointer and must not outlive it.
  SC::Action note(std::string what) {
    return [this, what] { trace.push_back(what + "@" + std::to_string(Time::frame())); };
  }
  std::string at(const std::string& what, std::uint64_t frame) {
    return what + "@" + std::to_string(frame);
  }
};

}  // namespace

TEST_F(Factories, EveryFrameLoopAsksThePredicateBeforeEachFrameCall) {
  int calls = 0;
  // The calls come in frames 0, 1 and 2; in frame 3 the predicate sees calls == 3 and the loop
  // ends without a fourth.
  host.run(SC::_CallCoroutineForEveryFrameEnumerator([&] { return calls == 3; }, [&] { ++calls; },
                                                     note("done")));
  EXPECT_EQ(calls, 1) << "the first frame call comes inside the start call";
  frames(5);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(trace, (std::vector<std::string>{at("done", 3)}));
}

TEST_F(Factories, EveryFrameLoopWithAPredicateTrueAtTheStartEndsInsideTheStartCall) {
  int calls = 0;
  host.run(SC::_CallCoroutineForEveryFrameEnumerator([] { return true; }, [&] { ++calls; },
                                                     note("done")));
  EXPECT_EQ(trace, (std::vector<std::string>{at("done", 0)}));
  // The predicate is asked first, so a loop that is already over never makes its frame call.
  EXPECT_EQ(calls, 0);
}

TEST_F(Factories, WaitUntilChecksAtOnceThenEveryFrame) {
  bool open = true;
  host.run(SC::_WaitUntilEnumerator([&] { return open; }, note("already")));
  EXPECT_EQ(trace, (std::vector<std::string>{at("already", 0)}));
  open = false;
  host.run(SC::_WaitUntilEnumerator([&] { return open; }, note("later")));
  // Three frames pass with the condition false; it is set between frames 3 and 4, so the callback
  // comes in frame 4.
  frames(3);
  open = true;
  frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{at("already", 0), at("later", 4)}));
}

// A routine without its required value fails in its first step, calls nothing and is logged.
TEST_F(Factories, MissingPredicateOrSequenceFailsTheFirstStepAndCallsNothing) {
  LogWatcher log;
  int calls = 0;
  // Kept in a variable first, to tell building the routine apart from running it.
  Routine unstarted = SC::_CallCoroutineForEveryFrameEnumerator(
      nullptr, [&] { ++calls; }, note("loop"));
  EXPECT_TRUE(log.lines().empty()) << "building it fails nothing; running it does";
  host.run(std::move(unstarted));
  host.run(SC::_WaitUntilEnumerator(nullptr, note("wait")));
  host.run(SC::_MergeSequence(std::nullopt, note("sequence"), 0));
  frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log.errors().size(), 3u);
  EXPECT_TRUE(log.saw("error: Terminate Action important to Call this Coroutine"));
  // The missing loop predicate has a message of its own; the other two routines share this one.
  EXPECT_EQ(log.count("missing value"), 2);
  // A routine that failed is also dropped from the scheduler.
  EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST_F(Factories, DelayCallsBackInTheFirstFrameWithEnoughGameTime) {
  host.run(SC::_DelayEnumerator(0.25f, note("late")));
  host.run(SC::_DelayEnumerator(0, note("next frame")));
  frames(20, 1 / 40.f);
  // 0.25 s at 1/40 s a frame is 10 frames; zero seconds still waits one frame.
  EXPECT_EQ(trace, (std::vector<std::string>{at("next frame", 1), at("late", 10)}));
}

TEST_F(Factories, RunThenCallCallsBackInTheStepTheRoutineEnds) {
  // The inner delay of 0.04 seconds needs two frames of 0.025, and the outer callback follows in
  // that same frame. An empty routine still costs one frame.
  host.run(SC::CoroutineEnumerator(SC::_DelayEnumerator(0.04f, note("inner")), note("after")));
  host.run(SC::CoroutineEnumerator(Routine(), note("after nothing")));
  frames(5, 1 / 40.f);
  EXPECT_EQ(trace,
            (std::vector<std::string>{at("after nothing", 1), at("inner", 2), at("after", 2)}));
}

TEST_F(Factories, RunThenCallDoesNotCallBackWhenTheRoutineFails) {
  LogWatcher log;
  // The exception comes from the inner routine's own callback, so the outer one never reaches its
  // call.
  host.run(SC::CoroutineEnumerator(
      SC::_DelayEnumerator(0, [] { throw std::runtime_error("broken callback"); }), note("after")));
  frames(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log.count("broken callback"), 1);
}

namespace {

// One pause length and the trace it must produce.
struct SequenceCase {
  std::string name;
  float delay_between;
  std::vector<std::string> expected;  // with 1/40 s frames
};

// Combines the trace helpers with a parameter, so each pause length runs as a test with its own
// name.
class Sequences : public Factories, public ::testing::WithParamInterface<SequenceCase> {};

}  // namespace

// Two delays of 0.04 s (2 frames each): the pause follows each routine, the last included.
TEST_P(Sequences, RunInOrderWithThePauseAfterEachRoutine) {
  std::vector<Routine> list;
  list.push_back(SC::_DelayEnumerator(0.04f, note("first")));
  list.push_back(SC::_DelayEnumerator(0.04f, note("second")));
  host.run(SC::_MergeSequence(std::move(list), note("completed"), GetParam().delay_between));
  frames(50, 1 / 40.f);
  EXPECT_EQ(trace, GetParam().expected);
}

// Half a second is 20 frames here: the second routine ends at 2 + 20 + 2 = 24, and completion
// follows another pause at 44.
INSTANTIATE_TEST_SUITE_P(
    Factories, Sequences,
    ::testing::Values(SequenceCase{"NoPause", 0, {"first@2", "second@4", "completed@4"}},
                      SequenceCase{"HalfSecond", 0.5f, {"first@2", "second@24", "completed@44"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Factories, EmptySequenceCompletesInItsFirstStepAndEmptyEntriesWaitAFrame) {
  // The pause belongs to a routine, so with no routines the half second is never waited.
  host.run(SC::_MergeSequence(std::vector<Routine>{}, note("empty"), 0.5f));
  // Default-made routines stand for empty entries; two of them at one frame each complete in frame
  // 2.
  std::vector<Routine> gaps(2);
  host.run(SC::_MergeSequence(std::move(gaps), note("gaps"), 0));
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{at("empty", 0), at("gaps", 2)}));
}
