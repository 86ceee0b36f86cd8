// Lifting, putting down and the pour routine of a bottle, played on a real board.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Palette.h"
#include "content/scenes/BoardLook.h"
#include "newscrepts/Audio_Manager.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using engine::AudioAction;

// The amount is the smaller of band and room: a band of 3 meets room for 4 - 2 = 2, so 2 units
// move and 1 stays.
TEST(Pour, MovesAsMuchOfTheTopBandAsTheTargetHasRoomFor) {
  // Capacity 4: the target holds 2 with a top band of the pouring colour; the band is 3.
  BoardSession s({{1, 2, 2, 2}, {0, 2}, {}});
  Bottle_Holder& from = s.bottle(0);
  s.tap_bottle(0);
  s.h().frames(12);
  // Drops what the lift recorded, leaving only the pour's sounds to be examined below.
  s.audio().clear_record();
  s.tap_bottle(1);
  s.settle();

  // The extra bottle isn't part of units() until it is placed, so the session's third column is
  // absent here.
  EXPECT_EQ(s.units(), (Units{{1, 2}, {0, 2, 2, 2}}));
  EXPECT_EQ(from.Liquids().size(), 2u);  // the pouring band keeps its rest
  // These statics keep the figures of the last pour after it has ended: 2 units moved, from a band
  // that was 3 high onto one that was 1 high.
  EXPECT_EQ(Bottle_Holder::trans2, 2.0f);
  EXPECT_EQ(Bottle_Holder::Liqid, 3.0f);
  EXPECT_EQ(Bottle_Holder::TarLiqid, 1.0f);
  EXPECT_EQ(Bottle_Holder::Liqidlas.get(), from.TopLiquid().get());
  EXPECT_EQ(Bottle_Holder::TarLiqhol.get(), s.bottle(1).TopLiquid().get());
  EXPECT_EQ(Bottle_Holder::hol2.get(), &s.bottle(1));
  EXPECT_EQ(from.i(), 1.0f);

  // The pouring voice plays at a fifth of the amount, whatever the switch says.
  bool voiced = false;
  for (const auto& r : s.audio().record())
    if (r.action == AudioAction::Volume && r.clip == "pour") {
      // Two units moved, so a fifth of the amount is 0.4.
      EXPECT_FLOAT_EQ(r.volume, 0.4f);
      voiced = true;
    }
  EXPECT_TRUE(voiced);
  EXPECT_TRUE(s.h().log().saw("liqid  3"));
  EXPECT_TRUE(s.h().log().saw("LiquidStartValue  3"));
  EXPECT_TRUE(s.h().log().saw("_LiquidStartValue 1"));
}

TEST(Pour, IntoAnEmptyBottleMakesItsBottomBandAndEmptiesTheSource) {
  BoardSession s({{3}, {4, 1}, {}, {}});
  Bottle_Holder& from = s.bottle(1);
  Bottle_Holder& to = s.bottle(2);
  s.pour(1, 2);

  // Only the top band of colour 1 moves; colour 4 beneath it stays, and bottle 0 takes no part.
  EXPECT_EQ(s.units(), (Units{{3}, {4}, {1}}));
  ASSERT_EQ(to.Liquids().size(), 1u);
  EXPECT_TRUE(to.mLiquid()->IsBottomLiquid());
  EXPECT_TRUE(to.mLiquid()->BottomRenderer->entity().active_self());
  EXPECT_EQ(from.Liquids().size(), 1u);
  // The target had no band, so its starting height is recorded as 0.
  EXPECT_EQ(Bottle_Holder::TarLiqid, 0.0f);
  EXPECT_TRUE(s.h().log().saw("_LiquidStartValue 0"));
  // The emptied band is gone for good, and no band is left in the scene unowned.
  EXPECT_EQ(Bottle_Holder::Liqidlas.get(), nullptr);
  // The one child left is the band of colour 4; a second would mean the emptied band still hung in
  // the scene.
  EXPECT_EQ(from.middleconsent->transform().child_count(), 1u);
}

TEST(Pour, StreamsFromTheLipOnTheTargetsSideAndComesBackToRest) {
  // The target stands to the right of the source and has the same colour on top, so the pour is
  // allowed and goes over the right lip.
  BoardSession s({{2, 2}, {2}, {}});
  Bottle_Holder& from = s.bottle(0);
  Bottle_Holder& to = s.bottle(1);
  s.tap_bottle(0);
  s.h().frames(12);
  s.tap_bottle(1);
  // Approach and tilt are over after 0.4 s; the liquid then runs.
  s.h().seconds(0.45f);
  ASSERT_TRUE(from.waterLine->entity().active_self());
  EXPECT_NEAR(from.transform().rotation().z_degrees(), -82, 0.01f);  // clockwise
  const engine::Vec3 lip = from.rightPoint->transform().position();
  // The lip must hang 5 units above the target's origin, measured in the target's own space.
  const engine::Vec3 over = to.transform().transform_point({0, 5, 0});
  EXPECT_NEAR(lip.x, over.x, 1e-3f);
  EXPECT_NEAR(lip.y, over.y, 1e-3f);
  // The stream must hang straight down although the bottle it belongs to is turned by 82 degrees,
  // so its world rotation is checked, not its local one.
  const engine::Transform& stream = from.waterLine->transform();
  EXPECT_NEAR(stream.position().x, lip.x, 1e-4f);
  EXPECT_NEAR(stream.rotation().z_degrees(), 0, 1e-3f);
  // The stream's length is the drop from the lip to the target's origin.
  EXPECT_NEAR(stream.local_scale().y, lip.y - to.transform().position().y, 1e-4f);
  EXPECT_EQ(from.waterLine->color(), Palette::ColorOf(2));
  EXPECT_TRUE(s.board()._IsTra);
  EXPECT_FALSE(from.IsPen());
  EXPECT_TRUE(from.IsFront());

  s.settle();
  EXPECT_FALSE(from.waterLine->entity().active_self());
  EXPECT_FALSE(from.IsFront());
  EXPECT_FALSE(s.board()._IsTra);
  // Compared exactly: the bottle must land on its place itself, as small errors would add up over
  // many pours.
  EXPECT_EQ(from.transform().position(), from.OriginalPoint());
  EXPECT_NEAR(from.transform().rotation().z_degrees(), 0, 1e-4f);
}

TEST(Pour, ChoosesTheLipAndTurnByWhereTheTargetStandsAfterTheApproach) {
  struct Case {
    float target_x;  // relative to the pouring bottle
    bool right_lip;
  };
  // At the same x the bottle comes from the left of the target, so the target ends up on
  // its right.
  for (const Case c : {Case{2.3f, true}, Case{-2.3f, false}, Case{0, true}}) {
    // The session only supplies the world and the bottle prefab; the two bottles tested are
    // spawned by hand so that their distance can be chosen freely, even zero.
    BoardSession s(Units{{}, {}});
    auto& world = s.h().world();
    Bottle_Holder& from = *world.spawn(s.board()._holderPrefab, {0, 0, 0})->get<Bottle_Holder>();
    Bottle_Holder& to =
        *world.spawn(s.board()._holderPrefab, {c.target_x, 0, 0})->get<Bottle_Holder>();
    // One unit against an empty bottle makes a pour that passes the checks, whatever the
    // positions.
    from.Init({{1, 1}});
    to.Init({});
    from.run(from.MATLiquid(engine::make_ref(to), nullptr));
    // Where the bottle stood in the last frame before it began to turn.
    engine::Vec3 waited = from.transform().position();
    // The position is stored before each frame, so when the first turn is seen, waited still holds
    // the spot where the approach ended. The limit of 30 frames keeps a bottle that never turns
    // from hanging the test.
    for (int frame = 0; frame < 30 && from.transform().rotation() == engine::Quat::identity();
         ++frame) {
      waited = from.transform().position();
      s.h().frames(1);
    }
    const float side = std::fabs(content::BoardLook::kNearOffset.x);
    // The bottle waits on the side opposite to the lip's direction: left of the target for the
    // right lip, right of it for the left lip.
    const engine::Vec3 beside = to.transform().transform_point(
        {c.right_lip ? -side : side, content::BoardLook::kNearOffset.y, 0});
    EXPECT_NEAR(waited.x, beside.x, 1e-3f) << c.target_x;
    EXPECT_NEAR(waited.y, beside.y, 1e-3f) << c.target_x;
    s.h().seconds(0.25f);
    // Positive angles turn anticlockwise, so pouring over the right lip gives -82 and over the
    // left lip 82.
    EXPECT_NEAR(from.transform().rotation().z_degrees(), c.right_lip ? -82 : 82, 0.01f)
        << c.target_x;
    const engine::Vec3 lip =
        (c.right_lip ? from.rightPoint : from.leftPoint)->transform().position();
    EXPECT_NEAR(lip.x, to.transform().position().x, 1e-3f) << c.target_x;
  }
}

TEST(Pour, EndsAtOnceWhenTheChecksFail) {
  struct Case {
    Units columns;
    const char* why;
  };
  // Each row fails one check while the others would pass where they apply; the last column is the
  // extra bottle.
  const Case cases[] = {
      {{{1}, {2, 2, 2, 2}, {}}, "target full"},
      {{{}, {2}, {}}, "source empty"},
      {{{1}, {2}, {}}, "top colours differ"},
  };
  for (const Case& c : cases) {
    BoardSession s(c.columns);
    Bottle_Holder& from = s.bottle(0);
    Bottle_Holder& to = s.bottle(1);
    // The routine is started directly, past the taps, so its own checks must stop it. The callback
    // belongs to liquid that moved and therefore fails the test if it runs.
    from.run(from.MATLiquid(engine::make_ref(to), [] { FAIL() << "no liquid moved"; }));
    s.h().frames(30);
    EXPECT_EQ(from.transform().position(), from.OriginalPoint()) << c.why;
    // The columns must come back unchanged, apart from the extra bottle, which units() leaves out.
    EXPECT_EQ(s.units(), (Units(c.columns.begin(), c.columns.end() - 1))) << c.why;
  }
  BoardSession s(cases[0].columns);
  s.bottle(0).run(s.bottle(0).MATLiquid(engine::make_ref(s.bottle(1)), nullptr));
  // The routine logs this line even when the full target makes it end at once.
  EXPECT_TRUE(s.h().log().saw("play animmmmm"));
}

TEST(Pour, CutsOffALiftStillUnderWay) {
  BoardSession s({{1}, {}, {}});
  Bottle_Holder& from = s.bottle(0);
  s.tap_bottle(0);
  // Short enough to catch the bottle between its resting and lifted points, which the two checks
  // below confirm.
  s.h().seconds(0.1f);
  const float halfway = from.transform().position().y;
  EXPECT_GT(halfway, from.OriginalPoint().y);
  EXPECT_LT(halfway, from.PendingPoint().y);
  s.tap_bottle(1);
  s.settle();
  EXPECT_EQ(s.units(), (Units{{}, {1}}));
  // The bottle must return to its original place, not to the height at which the lift was cut off.
  EXPECT_EQ(from.transform().position(), from.OriginalPoint());
}

TEST(Pour, LiftAndPutDownMoveHalfAUnitAndSoundThroughTheSwitch) {
  BoardSession s({{1}, {}, {}});
  Bottle_Holder& b = s.bottle(0);
  s.tap_bottle(0);
  s.h().seconds(0.25f);
  EXPECT_TRUE(b.IsPen());
  EXPECT_TRUE(b.IsFront());
  // The lifted point is flat, so the position drops its depth before the two are compared.
  EXPECT_EQ(engine::Vec2(b.transform().position()), b.PendingPoint());
  // A lifted bottle can't be lifted again; callers must check IsPen first, or put it down.
  EXPECT_THROW(b.StartPending(), engine::InvalidOperation);
  s.tap_bottle(0);
  s.h().seconds(0.25f);
  EXPECT_FALSE(b.IsPen());
  EXPECT_FALSE(b.IsFront());
  EXPECT_EQ(b.transform().position(), b.OriginalPoint());
  // Comparing the whole list also proves the order and that no further one-shot sound was played.
  EXPECT_EQ(s.one_shots(), (std::vector<std::string>{"lift", "put_down"}));
  for (const auto& r : s.audio().record())
    if (r.action == AudioAction::PlayOnce) {
      EXPECT_FLOAT_EQ(r.volume, 0.35f);
    }
}

TEST(Pour, TheSoundSwitchSilencesLiftAndPutDownButNotThePour) {
  BoardSession s({{1}, {}, {}});
  // The switch is static, not part of the session, and is turned off before the first tap so that
  // no lift escapes it.
  Audio_Manager::_SoundEnable(false);
  s.tap_bottle(0);
  s.h().frames(12);
  s.tap_bottle(0);
  s.h().frames(12);
  s.pour(0, 1);
  // Covers the lift that begins the pour as well as the earlier lift and put-down.
  EXPECT_TRUE(s.one_shots().empty());
  bool poured = false;
  for (const auto& r : s.audio().record())
    poured |= r.action == AudioAction::Start && r.clip == "pour";
  // The pour is started as a running clip and not as a one-shot, which is why it is looked for
  // separately in the record.
  EXPECT_TRUE(poured);
}

}  // namespace
