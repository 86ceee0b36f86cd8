/*
 * Tests the show and hide life cycle shared by the panels: the stored state, the entity's active
 * flag, the hooks, the change event and the callbacks. Show1 and Hide1 either finish inside the
 * call or start a runner component that watches the animator frame by frame and finishes later.
 * The probe panel writes each step into one list, so a test can compare the exact order. The
 * active flag, not the stored state, decides whether a call is allowed. A fixed frame length makes
 * the frame counts predictable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "newscrepts/Panel_Load.h"
#include "newscrepts/SSimple_Coroutine.h"
#include "newscrepts/Show_Hid.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "tests/newscrepts/panels/ShowStateNames.h"
#include "tests/support/Harness.h"

using engine::Entity;
using Lines = std::vector<std::string>;

namespace {

// A panel that notes its hooks, and what state they saw, in `lines`.
class ProbePanel : public Show_Hid {
 public:
  Lines lines;
  using Show_Hid::_CurrentShowState;

  // Noted before the base class acts, so the list shows whether a hide went through the virtual
  // method, as Exit has to.
  void Hide1(bool anim, Completed completed1) override {
    lines.push_back("Hide1 override");
    Show_Hid::Hide1(anim, std::move(completed1));
  }

 protected:
  void OnnnShowCompleted() override { lines.push_back("shown"); }
  void OnHideCompleted() override { lines.push_back("hidden"); }
  // The state is read after the base class has run and still shows the old value, because the flag
  // is switched before the new state is stored.
  void on_enable() override {
    Show_Hid::on_enable();
    lines.push_back(std::string("enable at ") + name_of(_CurrentShowState()));
  }
  void on_disable() override {
    Show_Hid::on_disable();
    lines.push_back(std::string("disable at ") + name_of(_CurrentShowState()));
  }
};

// Notes when its entity is switched on.
class EnableProbe : public engine::Component {
 public:
  // Keeps a reference to the list, so the list must still exist whenever the probe's entity is
  // switched.
  EnableProbe(Lines& lines, std::string name) : lines_(lines), name_(std::move(name)) {}

 protected:
  void on_enable() override { lines_.push_back(name_ + " on"); }
  void on_disable() override { lines_.push_back(name_ + " off"); }

 private:
  Lines& lines_;
  std::string name_;
};

// Frames of 1/16 s against clips of 0.5 s ("Show") and 1.25 s ("Hide") make every normalized
// time an exact float: "Show" gains 0.125 a frame and "Hide" 0.05.
class Panels : public ::testing::Test {
 protected:
  Panels() {
    // Switched off before the panel is added; otherwise the panel would be enabled at once and
    // count as showing.
    panel_entity.set_active(false);
    panel = &panel_entity.add<ProbePanel>();
    subscription = panel->SStateChanged([this](Show_Hideable& sender, bool showing) {
      EXPECT_EQ(&sender, static_cast<Show_Hideable*>(panel));
      panel->lines.push_back(std::string("changed ") + (showing ? "true" : "false") + " at " +
                             name_of(sender._CurrentShowState()));
    });
  }

  // Optional, because a panel without an animator finishes animated calls at once. "Other" is
  // there for the test that takes the animator away from "Show".
  void give_animator() {
    auto& animator = panel_entity.add<engine::Animator>();
    animator.add_state("Show", engine::AnimationClip(0.5f));
    animator.add_state("Hide", engine::AnimationClip(1.25f));
    animator.add_state("Other", engine::AnimationClip(0.5f));
    panel->anim1 = engine::make_ref(animator);
  }
  Show_Hideable::Completed note(std::string what) {
    return [this, what] { panel->lines.push_back(what); };
  }
  // Returns the lines so far and leaves the list empty, so each check covers only what happened
  // since the last one.
  Lines take() { return std::exchange(panel->lines, {}); }
  // Counts the coroutine components on the panel, which shows whether a finished or cut-off
  // animation left one behind.
  std::size_t runners() const { return panel_entity.get_all<SSimple_Coroutine>().size(); }
  Show_State state() const { return panel->_CurrentShowState(); }

  testing_support::Harness h{1.0f / 16};
  Entity& panel_entity = h.world().create("Panel");
  ProbePanel* panel = nullptr;
  // Declared last and therefore destroyed first, while the panel and the world it listens to still
  // exist.
  engine::Subscription subscription;
};

}  // namespace

// Showing switches the entity on, raises the event, stores the state, then runs the hook and last
// the callback. Hiding passes through _HideAnimation2 even without animation, which is why its
// lines name that state and not _Show2.
TEST_F(Panels, ShowAndHideWithoutAnimationFinishInsideTheCallAndHooksSeeThePreviousState) {
  give_animator();  // present, but not asked for
  panel->Show1(false, note("show callback"));
  EXPECT_EQ(take(), (Lines{"enable at Hide2", "changed true at Hide2", "shown", "show callback"}));
  EXPECT_TRUE(panel->Showing1());
  EXPECT_EQ(state(), Show_State::_Show2);

  panel->Hide1(false, note("hide callback"));
  EXPECT_EQ(take(), (Lines{"Hide1 override", "disable at _HideAnimation2",
                           "changed false at _HideAnimation2", "hidden", "hide callback"}));
  EXPECT_FALSE(panel_entity.active_self());
  EXPECT_EQ(state(), Show_State::Hide2);
  EXPECT_EQ(runners(), 0u);
}

TEST_F(Panels, WithoutAnAnimatorTheAnimatedFormsFinishAtOnce) {
  panel->Show1(true, note("show callback"));
  EXPECT_EQ(state(), Show_State::_Show2);
  // Exit asks for an animated hide and passes no callback, so the list ends with "hidden".
  panel->Exit();
  EXPECT_EQ(state(), Show_State::Hide2);
  EXPECT_EQ(take(), (Lines{"enable at Hide2", "changed true at Hide2", "shown", "show callback",
                           "Hide1 override", "disable at _HideAnimation2",
                           "changed false at _HideAnimation2", "hidden"}));
}

// A refused call must have no effect at all: no callback, no event, and the same state and active
// flag. The last case is refused because the entity stays active until the hide ends.
TEST_F(Panels, CallsInTheWrongStateFailAndChangeNothing) {
  enum class Call { Show, Hide, Exit };
  struct Case {
    const char* what;
    bool shown_first;
    bool hiding_first;
    Call call;
  };
  const Case cases[] = {
      {"hide a hidden panel", false, false, Call::Hide},
      {"exit a hidden panel", false, false, Call::Exit},
      {"show a shown panel", true, false, Call::Show},
      {"show a panel whose hide is running", true, true, Call::Show},
  };
  // Each case on a panel of its own, so that none leaves state for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& e = h.world().create(c.what);
    e.set_active(false);
    auto& p = e.add<ProbePanel>();
    auto& animator = e.add<engine::Animator>();
    // Only "Hide" is needed, to keep the animated hide running while the call is tried; every show
    // here is made without animation.
    animator.add_state("Hide", engine::AnimationClip(1.25f));
    p.anim1 = engine::make_ref(animator);
    if (c.shown_first) p.Show1(false, nullptr);
    if (c.hiding_first) p.Hide1(true, nullptr);
    const Show_State before = p._CurrentShowState();
    const bool active_before = e.active_self();
    int raised = 0;
    // Subscribed after the preparation, so the count holds only what the refused call raises.
    const engine::Subscription s = p.SStateChanged([&](Show_Hideable&, bool) { ++raised; });
    bool called = false;
    EXPECT_THROW(
        {
          if (c.call == Call::Show) p.Show1(false, [&] { called = true; });
          if (c.call == Call::Hide) p.Hide1(false, [&] { called = true; });
          if (c.call == Call::Exit) p.Exit();
        },
        engine::InvalidOperation);
    EXPECT_FALSE(called);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(p._CurrentShowState(), before);
    EXPECT_EQ(e.active_self(), active_before);
  }
}

// Showing1 follows the active flag while the stored state starts as Hide2, so the two disagree
// here. The flag wins: Show1 is refused and Hide1 is accepted, after which both agree.
TEST_F(Panels, APanelActiveInTheSceneStartsHiddenYetCountsAsShowing) {
  Entity& e = h.world().create("OpenInTheScene");
  auto& p = e.add<ProbePanel>();
  EXPECT_EQ(p._CurrentShowState(), Show_State::Hide2);
  EXPECT_TRUE(p.Showing1());
  EXPECT_THROW(p.Show1(false, nullptr), engine::InvalidOperation);
  p.Hide1(false, nullptr);
  EXPECT_FALSE(e.active_self());
  EXPECT_EQ(p._CurrentShowState(), Show_State::Hide2);
}

// _Show2 and ShowAnimation2 want the entity on, Hide2 wants it off, and _HideAnimation2 leaves it
// as it is. The event comes only with a real switch of the flag, and storing the same state again
// does nothing.
TEST_F(Panels, WritingTheStateSwitchesTheFlagOnlyWhereTheTableSays) {
  panel->_CurrentShowState(Show_State::Hide2);  // already stored: nothing at all
  EXPECT_TRUE(take().empty());
  panel->_CurrentShowState(Show_State::_HideAnimation2);  // never switches the flag
  EXPECT_FALSE(panel->Showing1());
  EXPECT_TRUE(take().empty());
  panel->_CurrentShowState(Show_State::_Show2);
  EXPECT_EQ(take(), (Lines{"enable at _HideAnimation2", "changed true at _HideAnimation2"}));
  panel->_CurrentShowState(Show_State::_Show2);
  panel->_CurrentShowState(Show_State::ShowAnimation2);  // already showing
  EXPECT_TRUE(take().empty());
  // The lines name ShowAnimation2 because that was the last state stored, even though it switched
  // nothing.
  panel->_CurrentShowState(Show_State::Hide2);
  EXPECT_EQ(take(), (Lines{"disable at ShowAnimation2", "changed false at ShowAnimation2"}));
}

// Each frame checks first and advances the clip afterwards. After 16 frames "Show" stands at 16 *
// 0.125 = 2.0, but the check in that frame still saw 1.875, so the show ends in the 17th.
TEST_F(Panels, AnAnimatedShowFinishesWhenShowHasPlayedTwice) {
  give_animator();
  panel->Show1(true, note("show callback"));
  EXPECT_EQ(take(), (Lines{"enable at Hide2", "changed true at Hide2"}));
  EXPECT_EQ(state(), Show_State::ShowAnimation2);
  EXPECT_EQ(panel->anim1->current_state().hash, Show_Hid::SHOWHASH1);
  EXPECT_EQ(runners(), 1u);

  // One play (normalized 1.0) is not enough; the check after the 16th frame's 2.0 is.
  h.frames(16);
  EXPECT_EQ(state(), Show_State::ShowAnimation2);
  EXPECT_TRUE(take().empty());
  h.frames(1);
  EXPECT_EQ(state(), Show_State::_Show2);
  EXPECT_EQ(take(), (Lines{"shown", "show callback"}));
  EXPECT_EQ(runners(), 0u);
  EXPECT_TRUE(panel_entity.active_self());
}

// The hide does not wait for the clip to end. Two frames bring "Hide" to 2 * 0.05 = 0.1 and the
// third frame's check ends it, where a full play would take 20 frames.
TEST_F(Panels, AnAnimatedHideEndsAtATenthOfHide) {
  give_animator();
  panel->Show1(false, nullptr);
  take();
  panel->Hide1(true, note("hide callback"));
  EXPECT_EQ(state(), Show_State::_HideAnimation2);
  // The entity has to stay active during the animation, so the disable and the event come only at
  // its end.
  EXPECT_TRUE(panel_entity.active_self());
  EXPECT_EQ(take(), (Lines{"Hide1 override"}));

  h.frames(2);  // "Hide" at 0.1 after these; the next frame's check sees it
  EXPECT_EQ(state(), Show_State::_HideAnimation2);
  h.frames(1);
  EXPECT_EQ(state(), Show_State::Hide2);
  EXPECT_FALSE(panel_entity.active_self());
  EXPECT_EQ(take(), (Lines{"disable at _HideAnimation2", "changed false at _HideAnimation2",
                           "hidden", "hide callback"}));
  h.frames(1);
  EXPECT_EQ(runners(), 0u);
}

TEST_F(Panels, AHideDuringARunningShowWinsAndTheShowNeverFinishes) {
  give_animator();
  panel->Show1(true, note("show callback"));
  h.frames(3);
  panel->Hide1(true, note("hide callback"));
  // More than the 3 frames the hide needs and the 17 a full show would take, so a show callback
  // still to come would have appeared by now.
  h.frames(30);
  EXPECT_EQ(state(), Show_State::Hide2);
  EXPECT_EQ(take(), (Lines{"enable at Hide2", "changed true at Hide2", "Hide1 override",
                           "disable at _HideAnimation2", "changed false at _HideAnimation2",
                           "hidden", "hide callback"}));
  // The cut-off show's runner went with the deactivation instead of idling on the panel.
  EXPECT_EQ(runners(), 0u);

  // The panel can be used again afterwards: the new show takes its normal 17 frames and is not
  // disturbed by the one that was cut off.
  panel->Show1(true, note("show callback"));
  h.frames(17);
  EXPECT_EQ(state(), Show_State::_Show2);
  EXPECT_EQ(take().back(), "show callback");
}

// The show ends only while the animator is in "Show". Forty frames play "Other" five times over,
// yet the state stays at ShowAnimation2 and the callback never runs, so whoever changes the clip
// early must also end the show, for example with a hide.
TEST_F(Panels, ShowWaitsForeverWhenTheAnimatorLeavesShowEarly) {
  give_animator();
  panel->Show1(true, note("show callback"));
  h.frames(4);
  panel->anim1->play(engine::Animator::name_hash("Other"));
  h.frames(40);
  EXPECT_EQ(state(), Show_State::ShowAnimation2);
  EXPECT_EQ(take(), (Lines{"enable at Hide2", "changed true at Hide2"}));
}

TEST_F(Panels, ExitHidesWithTheAnimationThroughThePanelsOwnHide) {
  give_animator();
  panel->Show1(false, nullptr);
  take();
  panel->Exit();
  EXPECT_EQ(take(), (Lines{"Hide1 override"}));
  EXPECT_EQ(state(), Show_State::_HideAnimation2);
  EXPECT_EQ(panel->anim1->current_state().hash, Show_Hid::HIDEHASH1);
  // Three frames, the same as for an animated Hide1.
  h.frames(3);
  EXPECT_EQ(state(), Show_State::Hide2);
}

// Dependent entities are switched on and off together with the panel, and hiding uses the list
// order too, not the reverse. A reference to a destroyed entity stays in the list and is passed
// over.
TEST_F(Panels, DependentObjectsFollowThePanelInListOrderSkippingGoneOnes) {
  Lines order;
  auto dependent = [&](const std::string& name) {
    Entity& e = h.world().create(name);
    // Switched off before the probe is added, so that creating it writes no line.
    e.set_active(false);
    e.add<EnableProbe>(order, name);
    return e.ref();
  };
  const auto first = dependent("first");
  const auto gone = dependent("gone");
  const auto last = dependent("last");
  h.world().destroy_now(*gone);
  panel->dependObjects1 = {first, gone, last};

  panel->Show1(false, nullptr);
  EXPECT_TRUE(first->active_self());
  EXPECT_TRUE(last->active_self());
  panel->Hide1(false, nullptr);
  EXPECT_FALSE(first->active_self());
  EXPECT_FALSE(last->active_self());
  EXPECT_EQ(order, (Lines{"first on", "last on", "first off", "last off"}));
}

// Panel_Load keeps no speed of its own in view of these checks: setting it must reach the
// animator, and reading it back must give the same value, starting from the default of 1.
TEST(PanelLoad, SpeedIsTheAnimatorsPlaybackSpeed) {
  testing_support::Harness h;
  Entity& e = h.world().create("Loading");
  auto& loading = e.add<Panel_Load>();
  auto& animator = e.add<engine::Animator>();
  loading.anim1 = engine::make_ref(animator);
  EXPECT_EQ(loading.Speed1(), 1.0f);
  loading.Speed1(2.5f);
  EXPECT_EQ(animator.speed(), 2.5f);
  EXPECT_EQ(loading.Speed1(), 2.5f);
}
