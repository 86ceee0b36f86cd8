/*
 * Checks the life of entities and components in a World: spawning, lookup, scene changes and
 * delayed calls, and then the Event type by itself. Tagged components append a line to g_calls
 * from each of their hooks, and the tests take that list and compare it whole, so both the calls
 * and their order are fixed. Time moves only when a test calls step, usually by 1/60 of a second.
 * Troubles that are logged and not thrown are looked for with a LogWatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Entity.h"
#include "platform/Event.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

// Shared by the Tagged components of a test, so that calls from different entities end up in one
// order; the fixture empties it before each test.
std::vector<std::string> g_calls;

class Tagged : public Component {
 public:
  explicit Tagged(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void on_create() override {
    // Hooks of a freshly built tree must see the whole tree.
    g_calls.push_back(tag_ +
                      ".create children=" + std::to_string(entity().transform().child_count()));
  }
  void on_enable() override { g_calls.push_back(tag_ + ".enable"); }
  void on_start() override { g_calls.push_back(tag_ + ".start"); }
  void on_frame() override { g_calls.push_back(tag_ + ".frame"); }
  void on_destroy() override { g_calls.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

class Worlds : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // Leaves the list empty, so the next check sees just the calls made since this one.
  std::vector<std::string> take() { return std::exchange(g_calls, {}); }
  World world;
};

using Calls = std::vector<std::string>;

// The root gets its component before the child exists. A root hook that still counts one child
// therefore proves that hooks wait until this function has finished.
const Template kHolder{"Holder", [](Entity& root) {
                         root.add<Tagged>("root");
                         Entity& child = root.world().create("Glass", &root.transform());
                         child.transform().set_local_position({0, 1, 0});
                         child.add<Tagged>("child");
                       }};

}  // namespace

TEST_F(Worlds, SpawnedTemplateIsNamedCloneAndWakesOnlyWhenComplete) {
  Ref<Entity> clone = world.spawn(kHolder, {2, 3, 0});
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->name(), "Holder(Clone)");
  EXPECT_EQ(clone->transform().position(), (Vec3{2, 3, 0}));
  // The child's local (0, 1, 0) is added to the root's (2, 3, 0).
  EXPECT_EQ(clone->transform().child(0).position(), (Vec3{2, 4, 0}));
  EXPECT_EQ(take(), (Calls{"root.create children=1", "root.enable", "child.create children=0",
                           "child.enable"}));
  Entity& parent = world.create("Row");
  parent.transform().set_local_position({10, 0, 0});
  Ref<Entity> under = world.spawn(kHolder, parent.transform());
  EXPECT_EQ(under->transform().parent(), &parent.transform());
  // No position was given, so the clone sits at its parent's origin.
  EXPECT_EQ(under->transform().position(), (Vec3{10, 0, 0}));
}

TEST_F(Worlds, FindSeesActiveEntitiesOnly) {
  Entity& a = world.create("LevelManager");
  EXPECT_EQ(world.find("LevelManager").get(), &a);
  a.set_active(false);
  EXPECT_FALSE(world.find("LevelManager"));
  a.set_active(true);
  a.add<Tagged>("t");
  EXPECT_TRUE(world.find_component<Tagged>());
  // Destroys at once, without waiting for a step, so the reference a must not be used after this.
  world.destroy_now(a);
  EXPECT_FALSE(world.find("LevelManager"));
  EXPECT_FALSE(world.find_component<Tagged>());
}

TEST_F(Worlds, SceneLoadReplacesTheSceneKeepsSurvivorsAndRunsHooksInOrder) {
  world.add_scene("Splash", [](World& w) {
    Entity& keeper = w.create("Manager");
    keeper.add<Tagged>("manager");
    keeper.keep_across_scenes();
    w.create("SplashOnly").add<Tagged>("splash");
  });
  world.add_scene("Main", [](World& w) {
    w.create("A").add<Tagged>("a");
    w.create("B").add<Tagged>("b");
  });
  // Starts with Splash, the first of the two scenes added.
  world.start();
  EXPECT_EQ(world.scene_name(), "Splash");
  // Creating and enabling happen while the scene loads; on_start waits for the first step.
  EXPECT_EQ(take(), (Calls{"manager.create children=0", "manager.enable",
                           "splash.create children=0", "splash.enable"}));
  world.load_scene("Main");
  EXPECT_EQ(world.scene_name(), "Splash");  // only after the frame
  // The old scene still gets its full frame, with both starts ahead of both frames. Only then is
  // its entity destroyed and the new scene built, and the kept manager gets no destroy.
  world.step(1 / 60.f);
  EXPECT_EQ(take(), (Calls{"manager.start", "splash.start", "manager.frame", "splash.frame",
                           "splash.destroy", "a.create children=0", "a.enable",
                           "b.create children=0", "b.enable"}));
  world.step(1 / 60.f);
  // The manager is not started a second time, and the new components start before any frame hook
  // runs.
  EXPECT_EQ(take(), (Calls{"a.start", "b.start", "manager.frame", "a.frame", "b.frame"}));
  EXPECT_TRUE(world.find("Manager"));
  EXPECT_FALSE(world.find("SplashOnly"));
}

TEST_F(Worlds, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  LogWatcher log;
  world.add_scene("Main", [](World& w) { w.create("A"); });
  world.start();
  world.load_scene("Nowhere");
  world.step(1 / 60.f);
  EXPECT_EQ(world.scene_name(), "Main");
  EXPECT_TRUE(world.find("A"));
  EXPECT_TRUE(log.saw("\"Nowhere\""));
}

TEST_F(Worlds, DelayedCallRunsOnceAfterItsDelayAndUnknownNamesAreLogged) {
  struct Caller : Component {
    int calls = 0;
    Caller() {
      expose("RequestAd", [this] { ++calls; });
    }
  };
  LogWatcher log;
  Caller& c = world.create("ads").add<Caller>();
  c.call_later("RequestAd", 0.5f);
  c.call_later("Missing", 0.5f);
  // An unknown name is logged when the call is requested, before any time has passed.
  EXPECT_TRUE(log.saw("\"Missing\""));
  // 29 steps make about 0.483 seconds, just short of the delay. The two steps after that pass 0.5
  // with one to spare, so rounding in the summed time does not decide the result.
  for (int i = 0; i < 29; ++i) world.step(1 / 60.f);
  EXPECT_EQ(c.calls, 0);
  world.step(1 / 60.f);
  world.step(1 / 60.f);
  EXPECT_EQ(c.calls, 1);
  for (int i = 0; i < 60; ++i) world.step(1 / 60.f);
  EXPECT_EQ(c.calls, 1);
}

TEST_F(Worlds, DelayedCallOnADestroyedComponentNeverRuns) {
  struct Caller : Component {
    // Points at a flag outside the component, which can still be read once the component is gone.
    bool* hit;
    explicit Caller(bool* h) : hit(h) {
      expose("Go", [this] { *hit = true; });
    }
  };
  bool hit = false;
  Caller& c = world.create("x").add<Caller>(&hit);
  c.call_later("Go", 0.1f);
  world.destroy_now(c.entity());
  // 20 steps are about 0.33 seconds, well past the delay of 0.1.
  for (int i = 0; i < 20; ++i) world.step(1 / 60.f);
  EXPECT_FALSE(hit);
}

TEST(Events, HandlersMayLeaveDuringRaiseAndAFaultyOneDoesNotStopTheOthers) {
  LogWatcher log;
  Event<int> e;
  EXPECT_FALSE(e.has_subscribers());
  std::vector<int> seen;
  // Declared ahead of the first handler, which captures it by reference and resets it during the
  // raise.
  Subscription second;
  Subscription first = e.subscribe([&](int v) {
    seen.push_back(v);
    second.reset();  // leaves before its turn
  });
  second = e.subscribe([&](int v) { seen.push_back(-v); });
  Subscription faulty = e.subscribe([](int) { throw std::runtime_error("handler fault"); });
  Subscription last = e.subscribe([&](int v) { seen.push_back(v * 10); });
  e.raise(3);
  // The first handler adds 3, the second has left before it could add -3, and the last adds 30
  // although the one before it threw.
  EXPECT_EQ(seen, (std::vector<int>{3, 30}));
  EXPECT_TRUE(log.saw("handler fault"));
  faulty.reset();
  first.reset();
  last.reset();
  EXPECT_FALSE(e.has_subscribers());
}

// Checks only that nothing crashes: a reset reaching into the gone event would be a
// use-after-free that the sanitizer build reports.
TEST(Events, SubscriptionOutlivingItsEventResetsWithoutACrash) {
  Subscription s;
  {
    Event<> e;
    s = e.subscribe([] {});
  }
  s.reset();
  SUCCEED();
}
