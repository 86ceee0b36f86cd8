/*
 * Checks a per-type single instance through scene loads, duplicates, destruction and the end of a
 * world. The tests add managers to entities in a world and read the winner back through
 * Instance(), which takes no world and so is shared beyond the fixture. OnInit logs tags in
 * g_inits, which tells a manager that became the instance from one that only got constructed.
 * Duplicates stay until a frame ends, so checks for their removal come after step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "newscrepts/Singleton.h"
#include "platform/World.h"

using engine::World;

namespace {

std::vector<std::string> g_inits;

class Manager : public Singleton<Manager> {
 public:
  explicit Manager(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
  int state = 0;

 protected:
  void OnInit() override { g_inits.push_back(tag); }
};

class OtherManager : public Singleton<OtherManager> {};

class Singletons : public ::testing::Test {
 protected:
  // The log outlives each fixture object, so tags from an earlier test would show up here without
  // this.
  void SetUp() override { g_inits.clear(); }
  World world;
};

void managers_scene(World& w) {
  w.create("first").add<Manager>("first");
  w.create("second").add<Manager>("second");
  w.create("other").add<OtherManager>();
}

}  // namespace

TEST_F(Singletons, FirstInstanceRulesAndOutlivesSceneLoadsWhileLaterOnesRemoveThemselves) {
  world.add_scene("Splash", managers_scene);
  world.add_scene("MainMenu", [](World& w) { w.create("menu").add<Manager>("menu"); });
  world.start();
  ASSERT_TRUE(Manager::Instance());
  EXPECT_EQ(Manager::Instance()->tag, "first");
  EXPECT_TRUE(OtherManager::Instance()) << "one instance per type";
  EXPECT_TRUE(world.find("second")) << "the duplicate goes at the end of the frame";
  world.step(1 / 60.f);
  EXPECT_FALSE(world.find("second"));

  // Loading "Splash" again builds another manager tagged "first" with state 0, so only the 7
  // proves that the original object survived.
  Manager::Instance()->state = 7;
  for (const char* scene : {"MainMenu", "Splash"}) {
    SCOPED_TRACE(scene);
    world.load_scene(scene);
    world.step(1 / 60.f);  // the scene loads at the end of this frame
    world.step(1 / 60.f);  // and its duplicates go at the end of this one
    ASSERT_TRUE(Manager::Instance());
    EXPECT_EQ(Manager::Instance()->tag, "first");
    EXPECT_EQ(Manager::Instance()->state, 7);
    EXPECT_TRUE(world.find("first"));
    EXPECT_FALSE(world.find("menu"));
    EXPECT_FALSE(world.find("second"));
  }
  EXPECT_EQ(g_inits, (std::vector<std::string>{"first"}));
}

TEST_F(Singletons, TheNextOneCreatedAfterTheInstanceIsDestroyedTakesItsPlace) {
  world.destroy_now(world.create("a").add<Manager>("a").entity());
  EXPECT_FALSE(Manager::Instance());
  world.create("b").add<Manager>("b");
  ASSERT_TRUE(Manager::Instance());
  EXPECT_EQ(Manager::Instance()->tag, "b");
  EXPECT_EQ(g_inits, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Singletons, AnInstanceFromAnEndedWorldReadsAsEmpty) {
  {
    World earlier;
    earlier.create("m").add<Manager>("earlier");
    EXPECT_TRUE(Manager::Instance());
  }
  // No step is needed: the end of the inner world's scope is enough to empty the instance.
  EXPECT_FALSE(Manager::Instance());
  world.create("m").add<Manager>("now");
  EXPECT_EQ(Manager::Instance()->tag, "now");
}
