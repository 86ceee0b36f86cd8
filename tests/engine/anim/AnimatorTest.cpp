/*
 * Plays short clips on an Animator, steps the world in sixtieths of a second and compares state,
 * time and pose with values worked out by hand. The fixture registers three states under names,
 * while playing and checking go by the hash of the name. Time is counted in clip lengths, so 1.0
 * is one full play whatever the clip's duration. The last tests leave the animator aside: one
 * checks that clips need a positive length, the other how alpha combines along a chain of parents.
 */
#include <gtest/gtest.h>

#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

namespace {

const int kShow = Animator::name_hash("Show");
const int kHide = Animator::name_hash("Hide");
const int kPulse = Animator::name_hash("Pulse");

class Animators : public ::testing::Test {
 protected:
  World world;
  // Declaration order matters here: the panel needs the world, the animator needs the panel, and
  // the constructor body needs all three.
  Entity& panel = world.create("panel");
  Animator& anim = panel.add<Animator>();

  Animators() {
    // Half a second from nothing to full size, fading in and sliding up into place.
    AnimationClip show(0.5f);
    show.scale(0, {0, 0, 0}).scale(0.5f, {1, 1, 1});
    // The fade is over at 0.25, halfway through the clip, while scale and offset take the full
    // half second.
    show.alpha(0, 0).alpha(0.25f, 1);
    show.offset(0, {0, -100, 0}).offset(0.5f, {0, 0, 0}, ease::out_quad);
    anim.add_state("Show", show);
    AnimationClip hide(1.0f);
    hide.scale(0, {1, 1, 1}).scale(1.0f, {0, 0, 0});
    anim.add_state("Hide", hide);
    // The second argument makes the clip loop.
    AnimationClip pulse(0.5f, true);
    pulse.scale(0, {1, 1, 1}).scale(0.5f, {2, 2, 2});
    anim.add_state("Pulse", pulse);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1 / 60.f);
  }
  float time() const { return anim.current_state().normalized_time; }
};

}  // namespace

TEST_F(Animators, OneShotNormalizedTimeGrowsPastOneWhileTheStateStaysCurrent) {
  anim.play(kShow);
  EXPECT_EQ(anim.current_state().hash, kShow);
  EXPECT_EQ(time(), 0.0f);
  // 15 frames are 0.25 s, half of the 0.5 s clip.
  frames(15);
  EXPECT_NEAR(time(), 0.5f, 1e-4f);
  frames(15);
  EXPECT_NEAR(time(), 1.0f, 1e-4f);
  frames(30);
  // A panel waits for 2.0: twice the clip, the pose long since at rest.
  EXPECT_NEAR(time(), 2.0f, 1e-4f);
  EXPECT_EQ(anim.current_state().hash, kShow);
  EXPECT_EQ(panel.transform().local_scale(), Vec3(1, 1, 1));
}

TEST_F(Animators, AStatePlayedDuringAFrameStartsCountingInTheNext) {
  struct Starter : Component {
    Animator* target;
    explicit Starter(Animator& a) : target(&a) {}
    // This runs inside the frame's step, so the state is played partway through a frame that has
    // already begun.
    void on_start() override { target->play(kShow); }
  };
  panel.add<Starter>(anim);
  frames(1);
  EXPECT_EQ(time(), 0.0f);
  frames(1);
  // One frame of 1/60 s over a clip of 0.5 s makes 1/30.
  EXPECT_NEAR(time(), 1 / 30.f, 1e-5f);
}

TEST_F(Animators, SpeedAndTimeScaleBothDriveNormalizedTime) {
  anim.set_speed(2);
  anim.play(kHide);
  // 30 frames at double speed cover one second, the whole of the hide clip.
  frames(30);
  EXPECT_NEAR(time(), 1.0f, 1e-4f);
  anim.set_speed(0);
  frames(10);
  EXPECT_NEAR(time(), 1.0f, 1e-4f);
  anim.set_speed(1);
  Time::set_scale(0.5f);
  // 12 frames are 0.2 s, halved by the time scale to 0.1 s, which takes the time from 1.0 to 1.1.
  // The scale is shared through Time, so it is put back straight after.
  frames(12);
  Time::set_scale(1);
  EXPECT_NEAR(time(), 1.1f, 1e-4f);
}

TEST_F(Animators, PlayingByHashSwitchesAndRestartsTheCurrentState) {
  // Before anything is played the current state has hash 0.
  EXPECT_EQ(anim.current_state().hash, 0);
  EXPECT_NE(kShow, kHide);
  EXPECT_EQ(Animator::name_hash("Show"), kShow);
  anim.play(kShow);
  frames(20);
  anim.play(kHide);
  EXPECT_EQ(anim.current_state().hash, kHide);
  EXPECT_EQ(time(), 0.0f);
  frames(6);
  // Playing the state that is already current is not ignored: its time goes back to zero.
  anim.play(kHide);
  EXPECT_EQ(time(), 0.0f);
}

TEST_F(Animators, AnUnknownStateIsLoggedAndChangesNothing) {
  LogWatcher log;
  anim.play(kShow);
  frames(3);
  // Some time has to have passed first, or a wrongful restart could not be told from no change.
  const float before = time();
  anim.play(Animator::name_hash("Spin"));
  EXPECT_TRUE(log.saw("has no state with hash"));
  EXPECT_EQ(anim.current_state().hash, kShow);
  EXPECT_EQ(time(), before);
}

TEST_F(Animators, PosesScaleFadeAndOffsetOnTopOfTheEntitysOwnPosition) {
  panel.transform().set_local_position({10, 20, 0});
  anim.play(kShow);
  // The first pose shows at once, so a panel never flashes at its old size.
  EXPECT_EQ(panel.transform().local_scale(), Vec3(0, 0, 0));
  EXPECT_EQ(AlphaGroup::effective_alpha(panel), 0.0f);
  // The clip's first offset of -100 is added to the entity's own y of 20.
  EXPECT_EQ(panel.transform().local_position(), Vec3(10, -80, 0));
  frames(15);
  EXPECT_NEAR(panel.transform().local_scale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(AlphaGroup::effective_alpha(panel), 1.0f, 1e-4f);
  // Out_quad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, so a quarter of the -100 is
  // left and y is -5.
  EXPECT_NEAR(panel.transform().local_position().y, 20 - 100 * 0.25f, 1e-3f);
  // Someone else moves the panel meanwhile; the offset stays relative to that.
  panel.transform().set_local_position(panel.transform().local_position() + Vec3(5, 0, 0));
  // This runs past the end of the clip, where the offset is zero, so what remains is the entity's
  // own position with the move by 5 kept.
  frames(30);
  EXPECT_NEAR(panel.transform().local_position().x, 15, 1e-4f);
  EXPECT_NEAR(panel.transform().local_position().y, 20, 1e-4f);
}

TEST_F(Animators, ALoopingStateStartsOverButItsTimeKeepsCounting) {
  anim.play(kPulse);
  frames(45);  // one and a half plays
  EXPECT_NEAR(time(), 1.5f, 1e-4f);
  // One and a half plays put the loop at its middle, and halfway from 1 to 2 is 1.5, although the
  // time itself is not wrapped.
  EXPECT_NEAR(panel.transform().local_scale().x, 1.5f, 1e-3f);
}

TEST_F(Animators, AnInactiveEntityHoldsItsAnimatorsStateAndPose) {
  anim.play(kHide);
  frames(30);
  panel.set_active(false);
  frames(30);
  // The 30 frames spent inactive add nothing: only the first half second of the one-second clip
  // has counted.
  EXPECT_NEAR(time(), 0.5f, 1e-4f);
  EXPECT_NEAR(panel.transform().local_scale().x, 0.5f, 1e-4f);
  panel.set_active(true);
  frames(30);
  EXPECT_NEAR(time(), 1.0f, 1e-4f);
}

TEST(AnimationClips, AClipOfNoLengthIsRefused) {
  EXPECT_THROW(AnimationClip(0), GameError);
  EXPECT_THROW(AnimationClip(-1), GameError);
}

TEST(AlphaGroups, EffectiveAlphaIsTheProductOfTheEnabledGroupsUpTheChain) {
  World world;
  Entity& root = world.create("root");
  Entity& mid = world.create("mid", &root.transform());
  Entity& leaf = world.create("leaf", &mid.transform());
  EXPECT_EQ(AlphaGroup::effective_alpha(leaf), 1.0f);
  root.add<AlphaGroup>(0.5f);
  auto& middle = mid.add<AlphaGroup>(0.5f);
  leaf.add<AlphaGroup>(2.0f);  // clamped to 1
  EXPECT_FLOAT_EQ(AlphaGroup::effective_alpha(leaf), 0.25f);
  // The product runs from an entity up to its parents, so groups further down do not dim the root.
  EXPECT_FLOAT_EQ(AlphaGroup::effective_alpha(root), 0.5f);
  // A disabled group counts as 1, which leaves 0.5 * 1 * 1 for the leaf.
  middle.set_enabled(false);
  EXPECT_FLOAT_EQ(AlphaGroup::effective_alpha(leaf), 0.5f);
}
