// A bottle's bands and the questions pouring and winning ask of it.
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "content/Palette.h"
#include "content/art/BottleGeometry.h"
#include "content/scenes/BoardTemplates.h"
#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/Level.h"
#include "platform/World.h"
#include "tests/support/Harness.h"

namespace {

using content::BottleGeometry;
using engine::Vec3;

// Gives each test a started harness with an empty scene, into which it spawns the bottles it
// needs.
class BottleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.add_scene("Empty", [](engine::World&) {});
    h.start();
  }
  // Each call spawns a new bottle that holds no bands until the test calls Init or AddWater.
  Bottle_Holder& bottle(Vec3 at = {}) {
    return *h.world().spawn(content::bottle_template(), at)->get<Bottle_Holder>();
  }
  // Where a band's origin sits in the bottle's own frame.
  static float local_height(const Bottle_Holder& b, const Bottle_Liquid& band) {
    // Going through the bottle's inverse transform takes out its position, turn and scale, so the
    // result compares directly with multiples of kUnitSize.
    return b.transform().inverse_transform_point(band.transform().position()).y;
  }

  testing_support::Harness h;
};

TEST_F(BottleTest, BuildsOneBandPerRunOfTheColumnStackedFromTheOrigin) {
  Bottle_Holder& b = bottle({2, -1, 0});
  // The column reads bottom first: 3, 3, 1 becomes a band of id 3 and value 2 under a band of id 1
  // and value 1.
  b.Init(Level::GetLiquidDatas(LevelColumn({3, 3, 1})));

  ASSERT_EQ(b.Liquids().size(), 2u);
  const Bottle_Liquid& low = *b.Liquids()[0];
  const Bottle_Liquid& high = *b.Liquids()[1];
  EXPECT_EQ(low.GId(), 3);
  EXPECT_EQ(low._Value(), 2.0f);
  EXPECT_EQ(high.GId(), 1);
  EXPECT_EQ(high._Value(), 1.0f);
  EXPECT_EQ(b.mLiquid().get(), &low);
  EXPECT_EQ(b.TopLiquid().get(), &high);
  EXPECT_NEAR(local_height(b, low), 0.0f, 1e-5f);
  // The upper band starts where the lower one ends, two units above the bottle's origin.
  EXPECT_NEAR(local_height(b, high), 2 * BottleGeometry::kUnitSize, 1e-5f);
  EXPECT_TRUE(low.IsBottomLiquid());
  EXPECT_FALSE(high.IsBottomLiquid());
  EXPECT_TRUE(low.BottomRenderer->entity().active_self());
  EXPECT_FALSE(high.BottomRenderer->entity().active_self());
  EXPECT_EQ(low.Renderer()->color(), Palette::ColorOf(3));
  EXPECT_EQ(low.BottomRenderer->color(), Palette::ColorOf(3));
  EXPECT_EQ(b.CurrentTotal(), 3.0f);
  EXPECT_EQ(b.MAXValue(), 4);
}

TEST_F(BottleTest, AnEmptyColumnMakesAnEmptyBottle) {
  Bottle_Holder& b = bottle();
  // A column without units still counts as initialised, but both band pointers are then null, so
  // callers must test them before use.
  b.Init(Level::GetLiquidDatas(LevelColumn()));
  EXPECT_TRUE(b.Initialized());
  EXPECT_TRUE(b.Liquids().empty());
  EXPECT_FALSE(b.TopLiquid());
  EXPECT_FALSE(b.mLiquid());
  EXPECT_FALSE(b.IsFull());
}

TEST_F(BottleTest, FullnessRoundsTheTotalToTheNearestUnitTiesToEven) {
  struct Case {
    std::vector<float> bands;
    bool full;
    int capacity = 4;
  };
  // Rounding applies to the sum, not to each band: 1.5 and 1 make 2.5, which rounds to 2 and
  // misses a capacity of 3, while rounding band by band would give 2 + 1 and a full bottle.
  const Case cases[] = {
      {{3.5f}, true},
      {{4}, true},
      {{2.5f}, false},
      {{3.49f}, false},
      {{3}, false},
      {{2, 1.5f}, true},
      {{1, 1, 1, 1}, true},
      // Ties go to the even unit: 2.5 is 2, short of a capacity of 3; 3.5 is 4.
      {{2.5f}, false, 3},
      {{1.5f, 1}, false, 3},
      {{3.5f}, true, 4},
  };
  for (const Case& c : cases) {
    Bottle_Holder& b = bottle();
    b._mValue = c.capacity;
    // The index serves as the colour id, so no two bands of a bottle share a colour.
    for (std::size_t k = 0; k < c.bands.size(); ++k) b.AddWater(static_cast<int>(k), c.bands[k]);
    float total = 0;
    for (float v : c.bands) total += v;
    EXPECT_EQ(b.CurrentTotal(), total);
    EXPECT_EQ(b.IsFull(), c.full) << "total " << total << " of " << c.capacity;
  }
}

TEST_F(BottleTest, OnlyTheLowestBandAboveNineTenthsStandsOnItsFoot) {
  struct Case {
    float value;
    bool foot;
  };
  // 0.9f lies just below 0.9 in double precision.
  for (const Case c : {Case{0.9f, false}, Case{1.0f, true}, Case{0.5f, false}, Case{3, true}}) {
    // A new bottle for each case keeps the added band the lowest one; in a reused bottle it would
    // stand on the earlier bands.
    Bottle_Holder& b = bottle();
    b.AddWater(2, c.value);
    const Bottle_Liquid& band = *b.TopLiquid();
    const engine::Transform& body = band.Renderer()->transform();
    EXPECT_EQ(band.BottomRenderer->entity().active_self(), c.foot) << c.value;
    // The foot takes its height out of the body: the body starts higher by BTMRendererSize and is
    // shorter by the same amount, so the band's total height stays UnitSize times its value.
    const float foot = c.foot ? band.BTMRendererSize : 0.0f;
    EXPECT_EQ(body.local_position().y, foot) << c.value;
    EXPECT_FLOAT_EQ(body.local_scale().y, band.UnitSize * c.value - foot) << c.value;
    EXPECT_FLOAT_EQ(band.Size(), band.UnitSize * c.value);
  }
  Bottle_Holder& b = bottle();
  b.AddWater(2, 1);
  // A value of 3 is well above the threshold, yet this band gets no foot because another lies
  // beneath it.
  b.AddWater(3, 3);
  EXPECT_FALSE(b.TopLiquid()->BottomRenderer->entity().active_self());
  EXPECT_EQ(b.TopLiquid()->Renderer()->transform().local_position().y, 0.0f);
}

TEST_F(BottleTest, ABandBecomesTheBottomBandAndShowsItsFoot) {
  Bottle_Holder& b = bottle();
  // A band of no height is already the bottom band, but its foot stays hidden until the value
  // grows.
  b.AddWater(1, 0);
  Bottle_Liquid& band = *b.TopLiquid();
  EXPECT_TRUE(band.IsBottomLiquid());
  EXPECT_FALSE(band.BottomRenderer->entity().active_self());
  // Setting the value decides afresh whether the foot shows, so a band that fills during a pour
  // gains it on the way.
  band._Value(2);
  EXPECT_TRUE(band.BottomRenderer->entity().active_self());
  // Losing the bottom place hides the foot and gives its height back to the body, which then spans
  // the full two units.
  band.IsBottomLiquid(false);
  EXPECT_FALSE(band.BottomRenderer->entity().active_self());
  EXPECT_FLOAT_EQ(band.Renderer()->transform().local_scale().y, 2 * band.UnitSize);
}

TEST_F(BottleTest, InitBuildsOnceAndKeepsItsFirstPlaces) {
  Bottle_Holder& b = bottle({1, 2, 0});
  b.Init({{0, 2}, {1, 1}});
  // The pending point lies half a world unit above the place where Init found the bottle: y goes
  // from 2 to 2.5.
  EXPECT_EQ(b.PendingPoint(), engine::Vec2(1, 2.5f));
  EXPECT_EQ(b.OriginalPoint(), Vec3(1, 2, 0));

  // The bottle moves before the second Init, so a repeated set-up would show both in the bands and
  // in the two stored points.
  b.transform().set_position({4, 4, 0});
  b.Init({{5, 4}});
  EXPECT_EQ(b.Liquids().size(), 2u);
  EXPECT_EQ(b.TopLiquid()->GId(), 1);
  EXPECT_EQ(b.PendingPoint(), engine::Vec2(1, 2.5f));
  EXPECT_EQ(b.OriginalPoint(), Vec3(1, 2, 0));
}

TEST_F(BottleTest, TheTopPointFollowsTheBottlesPose) {
  Bottle_Holder& b = bottle({1, -1, 0});
  // With no bands the top point is the bottle's own origin.
  EXPECT_EQ(b.GTPoint(), engine::Vec2(1, -1));
  b.Init({{0, 2}, {1, 1}});
  const float s = b.transform().local_scale().y;
  // The three units are measured in the bottle's own frame, so its scale is needed to get a world
  // height.
  const float h = 3 * BottleGeometry::kUnitSize * s;
  EXPECT_NEAR(b.GTPoint().x, 1, 1e-5f);
  EXPECT_NEAR(b.GTPoint().y, -1 + h, 1e-5f);
  // A quarter turn counter-clockwise carries the offset (0, h) to (-h, 0), which puts the top
  // point to the left of the origin at the origin's height.
  b.transform().set_rotation(engine::Quat::about_z(90));
  EXPECT_NEAR(b.GTPoint().x, 1 - h, 1e-4f);
  EXPECT_NEAR(b.GTPoint().y, -1, 1e-4f);
}

TEST_F(BottleTest, TheFrontLayerReachesOnlyTheRenderersActiveNowAndNeverTheStream) {
  Bottle_Holder& b = bottle();
  b.Init({{0, 2}, {1, 1}});
  // The layers are gathered anew on each call, so the last check also covers the band added in
  // between.
  const auto layers = [&] {
    std::vector<std::string> found;
    for (const auto& r : b.entity().get_all_in_children<engine::SpriteRenderer>(true))
      found.push_back(r->sorting_layer());
    return found;
  };
  const Bottle_Liquid& top = *b.TopLiquid();

  b.IsFront(true);
  EXPECT_TRUE(b.IsFront());
  EXPECT_EQ(b.waterLine->sorting_layer(), "Default");
  EXPECT_EQ(top.BottomRenderer->sorting_layer(), "Default");  // hidden, so left alone
  EXPECT_EQ(top.Renderer()->sorting_layer(), "Front");
  // The lowest band shows its foot, so that renderer is active and moves to the front with the
  // body.
  EXPECT_EQ(b.mLiquid()->BottomRenderer->sorting_layer(), "Front");
  int front = 0;
  for (const auto& layer : layers()) front += layer == "Front";
  EXPECT_EQ(front, 6);  // glow, glass, shine, two bodies, one foot

  b.AddWater(2, 1);  // made while in front: it keeps its own layer
  EXPECT_EQ(b.TopLiquid()->Renderer()->sorting_layer(), "Default");

  // Going back must leave no renderer on the front layer, whether it was raised earlier, hidden or
  // added since.
  b.IsFront(false);
  EXPECT_FALSE(b.IsFront());
  for (const auto& layer : layers()) EXPECT_EQ(layer, "Default");
}

TEST_F(BottleTest, AColourOutsideThePaletteIsRefusedAndLeavesNoBand) {
  Bottle_Holder& b = bottle();
  EXPECT_GE(Palette::Count(), 12);
  // Valid ids run from 0 to Count() - 1, so Count() is the first one refused.
  EXPECT_THROW(b.AddWater(Palette::Count(), 1), engine::IndexOutOfRange);
  EXPECT_TRUE(b.Liquids().empty());
  // The throw must leave neither a list entry nor a child entity; a frame runs before the children
  // are checked, so that a removal put off to the frame's end has taken place.
  h.frames(1);
  EXPECT_TRUE(b.middleconsent->transform().children().empty());
}

}  // namespace
