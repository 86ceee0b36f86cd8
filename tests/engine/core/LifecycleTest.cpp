/*
 * Records the hooks that components receive and compares the exact order after each change to an
 * entity. The recorders append to one shared list, and take hands it over and empties it, so each
 * check sees only what happened since the last one. Creating, activating and immediate destruction
 * act inside the call, while start, frame and deferred destruction need a step of the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Entity.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

// Global so that recorders on different entities write to one list and their order relative to
// each other can be seen.
std::vector<std::string> g_calls;

// Writes "<tag>.<hook>" for every hook it receives.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void on_create() override { g_calls.push_back(tag_ + ".create"); }
  void on_enable() override { g_calls.push_back(tag_ + ".enable"); }
  void on_disable() override { g_calls.push_back(tag_ + ".disable"); }
  void on_start() override { g_calls.push_back(tag_ + ".start"); }
  void on_frame() override { g_calls.push_back(tag_ + ".frame"); }
  void on_destroy() override { g_calls.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // The exchange leaves an empty list behind; calling it without using the result simply discards
  // the hooks seen so far.
  std::vector<std::string> take() { return std::exchange(g_calls, {}); }
  World world;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, AddingToAnActiveEntityCreatesAndEnablesAtOnceAndStartsBeforeTheFirstFrame) {
  Entity& e = world.create("a");
  e.add<Recorder>("a");
  EXPECT_EQ(take(), (Calls{"a.create", "a.enable"}));
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"a.start", "a.frame"}));
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"a.frame"}));
}

TEST_F(Lifecycle, InactiveEntityGetsItsCreationHookOnlyWhenFirstActivated) {
  Entity& e = world.create("a");
  // Switched off before the component is added; otherwise create and enable would run inside add.
  e.set_active(false);
  e.add<Recorder>("a");
  world.step(1 / 60.f);
  EXPECT_TRUE(take().empty());
  e.set_active(true);
  EXPECT_EQ(take(), (Calls{"a.create", "a.enable"}));
  e.set_active(false);
  EXPECT_EQ(take(), (Calls{"a.disable"}));
  // Creation happens once in a component's life, so the second activation only enables.
  e.set_active(true);
  EXPECT_EQ(take(), (Calls{"a.enable"}));
}

TEST_F(Lifecycle, ParentActivationReachesActiveChildrenOnly) {
  Entity& parent = world.create("p");
  Entity& on = world.create("on", &parent.transform());
  Entity& off = world.create("off", &parent.transform());
  // This entity is switched off in its own right, while the other child is inactive only through
  // its parent. That is why activating the parent reaches one and not the other.
  off.set_active(false);
  parent.set_active(false);
  on.add<Recorder>("on");
  off.add<Recorder>("off");
  parent.set_active(true);
  EXPECT_EQ(take(), (Calls{"on.create", "on.enable"}));
  EXPECT_TRUE(on.active_in_hierarchy());
  EXPECT_FALSE(off.active_in_hierarchy());
  EXPECT_FALSE(off.active_self());
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabledAndGetsNoFrames) {
  Entity& e = world.create("a");
  e.set_active(false);
  auto& r = e.add<Recorder>("a");
  r.set_enabled(false);
  // Activation creates the component even though it is disabled. Enable waits for its own switch,
  // and start for the first step after that.
  e.set_active(true);
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"a.create"}));
  r.set_enabled(true);
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"a.enable", "a.start", "a.frame"}));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : Component {
    void on_frame() override { throw std::runtime_error("boom"); }
  };
  LogWatcher log;
  log.expect_error("boom");
  // Made before the good one so that the error comes up with another component still waiting for
  // its frame.
  world.create("bad").add<Faulty>();
  world.create("good").add<Recorder>("good");
  // Drops the create and enable entries, leaving only what the step adds.
  take();
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"good.start", "good.frame"}));
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().front().level, LogLevel::Error);
  EXPECT_NE(log.lines().front().text.find("boom"), std::string::npos);
  EXPECT_NE(log.lines().front().text.find("'bad'"), std::string::npos);
}

TEST_F(Lifecycle, DestroyRunsDisableThenDestroyAndEmptiesReferences) {
  Entity& e = world.create("a");
  Ref<Recorder> r = make_ref(e.add<Recorder>("a"));
  Ref<Entity> ref = e.ref();
  take();
  // Only marks the entity. The coming step still gives it start and frame, and then disable and
  // destroy.
  world.destroy(e);
  EXPECT_TRUE(ref);  // deferred to the end of the frame
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"a.start", "a.frame", "a.disable", "a.destroy"}));
  EXPECT_FALSE(ref);
  // The component's own reference empties along with the entity's: get then returns null, while
  // the arrow throws instead of following a dead pointer.
  EXPECT_FALSE(r);
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_THROW(r->enabled(), MissingValue);
}

TEST_F(Lifecycle, DestroyNowEmptiesReferencesBeforeReturningAndTakesTheChildren) {
  Entity& parent = world.create("p");
  Entity& child = world.create("c", &parent.transform());
  child.add<Recorder>("c");
  Ref<Entity> child_ref = child.ref();
  take();
  world.destroy_now(parent);
  // Only the parent was named, but the child goes with it. The parent carries no recorder and so
  // leaves no entry.
  EXPECT_EQ(take(), (Calls{"c.disable", "c.destroy"}));
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(world.find("c"));
  world.step(1 / 60.f);
  // The entity list is checked after a step, whereas find and the references have to be right
  // immediately.
  EXPECT_TRUE(world.entities().empty());
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheEntity) {
  Entity& e = world.create("a");
  auto& r = e.add<Recorder>("a");
  world.destroy_now(r);
  EXPECT_FALSE(e.get<Recorder>());
  EXPECT_TRUE(e.ref());
}
