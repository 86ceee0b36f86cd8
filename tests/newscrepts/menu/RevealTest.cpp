/*
 * Checks the staggered pop-in of button groups frame by frame against a formula: each button
 * starts a quarter second after the one before it and grows along a bounce curve to its end scale.
 * The first fixture runs the components on bare entities in an empty scene, with a fixed time
 * step; the last test looks at the same reveal in the real menu scene. One shared routine triggers
 * a reveal and follows it to rest, so the groups differ just in members, trigger, end scale and
 * duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "newscrepts/ButtonsManager.h"
#include "newscrepts/uiComplete.h"
#include "newscrepts/uiloading.h"
#include "platform/Ease.h"
#include "platform/Time.h"
#include "tests/newscrepts/menu/MenuSession.h"
#include "tests/support/Harness.h"

namespace {

using engine::Entity;
using engine::Ref;

// A power of two, so binary floats hold it and its multiples exactly and the expected times gather
// no rounding error.
constexpr float kFrame = 1.0f / 64;  // 0.25 s is 16 frames exactly

// One reveal to be checked. `seconds` is the growing time of a single member, not of the whole
// group, and the order of `members` is the order of their turns.
struct Group {
  std::vector<Ref<Entity>> members;
  std::function<void()> reveal;
  float end_scale;
  float seconds;
};

class Reveal : public ::testing::Test {
 protected:
  Reveal() {
    h.add_scene("Main", [](engine::World&) {});
    h.start();
  }
  std::vector<Ref<Entity>> buttons(const std::string& prefix, int count) {
    std::vector<Ref<Entity>> made;
    for (int i = 0; i < count; ++i)
      made.push_back(world().create(prefix + std::to_string(i)).ref());
    return made;
  }
  engine::World& world() { return h.world(); }

  // Plays the reveal of `g` and checks every member against the staggered bounce: member k
  // stays at zero until 0.25 k s, then follows end * out_bounce(t / D) and rests at the end
  // scale on every axis.
  void check(const Group& g) {
    // Starts from full size, so the zeros found after the trigger must come from the reveal
    // itself, in the same frame.
    for (const auto& m : g.members) m->transform().set_local_scale({1, 1, 1});
    g.reveal();
    for (const auto& m : g.members) EXPECT_EQ(m->transform().local_scale(), engine::Vec3(0, 0, 0));
    const int gap = 16;
    // Long enough for the last member to finish and then rest. Four members of 0.6 s give 64 + 38
    // + 4 = 106 frames, while the last one starts at frame 48 and is done by frame 87.
    const int last =
        gap * static_cast<int>(g.members.size()) + static_cast<int>(g.seconds / kFrame) + 4;
    for (int frame = 1; frame <= last; ++frame) {
      h.frames(1);
      for (std::size_t k = 0; k < g.members.size(); ++k) {
        // The index is cast to int because the difference may be negative: at frame 1, member 3
        // has 1 - 48 = -47 frames, which means it is still waiting.
        const float t = static_cast<float>(frame - gap * static_cast<int>(k)) * kFrame;
        const float want = t <= 0           ? 0
                           : t >= g.seconds ? g.end_scale
                                            : g.end_scale * engine::ease::out_bounce(t / g.seconds);
        const engine::Vec3 got = g.members[k]->transform().local_scale();
        ASSERT_NEAR(got.x, want, 1e-4f) << g.members[k]->name() << " at frame " << frame;
        ASSERT_EQ(got.y, got.x);
        ASSERT_EQ(got.z, got.x);
        ASSERT_LE(got.x, g.end_scale + 1e-6f);
      }
    }
  }

  testing_support::Harness h{kFrame};
};

TEST_F(Reveal, EachGroupPopsInTurnWithItsScaleDurationAndQuarterSecondGaps) {
  auto& manager = world().create("ButtonsManager").add<ButtonsManager>();
  manager.items = buttons("Item", 4);
  manager.diff = buttons("Diff", 3);
  auto& complete = world().create("uiComplete").add<uiComplete>();
  complete.Completebtn = buttons("Complete", 3);
  auto& pause = world().create("uimanager").add<uiloading>();
  pause.pausebtn = buttons("Pause", 4);
  h.frames(1);  // the menu's own first reveal starts
  // The first reveal must be over before the groups are checked; four items need 0.75 + 0.6 = 1.35
  // s.
  h.seconds(3);

  const Group groups[] = {
      {manager.items, [&] { manager.mainAnim(); }, 0.6f, 0.6f},
      {manager.diff, [&] { manager.diffucuty(); }, 1.0f, 1.0f},
      {complete.Completebtn, [&] { complete.Complete(); }, 1.0f, 1.0f},
      {pause.pausebtn, [&] { pause.Pause(); }, 1.0f, 1.0f},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.members.front()->name());
    check(g);
  }
}

TEST_F(Reveal, TheMenuRevealsItsMainButtonsOnceWhenItStarts) {
  auto& manager = world().create("ButtonsManager").add<ButtonsManager>();
  manager.items = buttons("Item", 2);
  for (const auto& m : manager.items) EXPECT_EQ(m->transform().local_scale().x, 1.0f);
  // The reveal begins with the component's first frame, not when it is added, so the buttons can
  // be assigned in between.
  h.frames(1);
  EXPECT_EQ(manager.items[0]->transform().local_scale().x, 0.0f);
  h.seconds(1.5f);
  for (const auto& m : manager.items)
    EXPECT_EQ(m->transform().local_scale(), engine::Vec3(0.6f, 0.6f, 0.6f));
  h.seconds(3);
  for (const auto& m : manager.items) EXPECT_EQ(m->transform().local_scale().x, 0.6f);  // once only
}

TEST_F(Reveal, ARevealStartedMidwaySendsEveryButtonBackAndRevealsThemInOrderAgain) {
  auto& manager = world().create("ButtonsManager").add<ButtonsManager>();
  manager.items = buttons("Item", 4);
  h.frames(1);
  // Item 1 starts 16 frames in and item 2 after 32, so twenty frames fall between the two.
  h.frames(20);  // items 0 and 1 are growing, 2 and 3 still wait
  ASSERT_GT(manager.items[1]->transform().local_scale().x, 0.0f);
  check({manager.items, [&] { manager.mainAnim(); }, 0.6f, 0.6f});
}

TEST_F(Reveal, ThePauseButtonsPopInWhileThePauseStopsTheGameClock) {
  auto& pause = world().create("uimanager").add<uiloading>();
  pause.pausebtn = buttons("Pause", 3);
  // Game time stands still while `check` goes on counting frames, so the reveal has to run on
  // unscaled time.
  engine::Time::set_scale(0);
  check({pause.pausebtn, [&] { pause.Pause(); }, 1.0f, 1.0f});
  // The scale is global and would carry over to later tests. A fatal failure inside `check`
  // returns from `check` alone, so this line is still reached.
  engine::Time::set_scale(1);
}

TEST_F(Reveal, AnEmptyGroupOrAMissingButtonIsNoTrouble) {
  auto& complete = world().create("uiComplete").add<uiComplete>();
  complete.Complete();
  h.frames(2);
  complete.Completebtn = buttons("Complete", 3);
  // Leaves a dead reference in the middle of the list, so the reveal must pass over it and still
  // get to the third button.
  world().destroy_now(*complete.Completebtn[1]);
  complete.Complete();
  h.seconds(2);
  EXPECT_EQ(complete.Completebtn[0]->transform().local_scale().x, 1.0f);
  EXPECT_EQ(complete.Completebtn[2]->transform().local_scale().x, 1.0f);
  EXPECT_TRUE(h.log().errors().empty());
}

// The menu scene: the main buttons are its reveal's items, the mode buttons its difficulty
// group, and the banner goes up once the reveal has begun.
class MenuReveal : public menu_test::MenuSession {};

TEST_F(MenuReveal, TheMenuPopsInItsButtonsAndPutsUpTheBanner) {
  start(menu_test::level_file(3), menu_test::level_file(3), menu_test::level_file(3));
  const auto& manager = *world().find_component<ButtonsManager>();
  std::vector<std::string> items, diff;
  for (const auto& e : manager.items) items.push_back(e->name());
  for (const auto& e : manager.diff) diff.push_back(e->name());
  // The order is compared as well, since a button's place in the list decides when it pops in.
  EXPECT_EQ(items, (std::vector<std::string>{"PlayButton", "MoreGamesButton", "FeaturedButton"}));
  EXPECT_EQ(diff, (std::vector<std::string>{"EasyButton", "NormalButton", "HardButton"}));
  EXPECT_TRUE(net.banner_visible());
  EXPECT_EQ(asked("show banner " + ads_test::kBanner), 1);
  h.seconds(1.5f);
  EXPECT_EQ(named("PlayButton").transform().local_scale().x, 0.6f);

  ASSERT_TRUE(click("PlayButton"));
  // Third in its group, it waits 0.5 s, and just one frame has passed since the click.
  EXPECT_LT(named("HardButton").transform().local_scale().x, 0.01f);  // its turn is to come
  // The third button is done after 0.5 + 1.0 = 1.5 s, so 1.6 s finds it at rest.
  h.seconds(1.6f);
  EXPECT_EQ(named("HardButton").transform().local_scale().x, 1.0f);
}

}  // namespace
