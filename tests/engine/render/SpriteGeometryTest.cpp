/*
 * Checks sprite geometry as numbers, without drawing a pixel: bounds, texture coordinates, world
 * corners, sorting ranks and the box area fitted to a sprite. Sizes come from the region in pixels
 * divided by pixels_per_unit, and the pivot decides where that rectangle lies around the local
 * origin. The texture catalogue is static state shared between tests, so the fixture empties it
 * before and after each one. Tests that need transforms build entities in the fixture's own world.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Errors.h"
#include "platform/BoxArea.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureCatalogue.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using engine::Quat;
using engine::Sprite;
using engine::TextureCatalogue;
using engine::Vec2;
using engine::Vec3;

namespace {

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SpriteGeometry : public ::testing::Test {
 protected:
  SpriteGeometry() { TextureCatalogue::clear(); }
  ~SpriteGeometry() override { TextureCatalogue::clear(); }
  engine::World world;
};

TEST_F(SpriteGeometry, BoundsFollowThePivotAndPixelsPerUnit) {
  // The picture is 64 by 32 pixels at 32 per unit, so 2 by 1 units. The centre is (0.5 - pivot)
  // times that size: pivot (0, 1) gives (1, -0.5). Extents are half sizes and ignore the pivot.
  struct Case {
    Vec2 pivot;
    Vec3 center;
  };
  for (const Case c : {Case{{0.5f, 0.5f}, {0, 0, 0}}, Case{{0.5f, 0}, {0, 0.5f, 0}},
                       Case{{0, 1}, {1, -0.5f, 0}}}) {
    Sprite s;
    s.region = {0, 0, 64, 32};
    s.pixels_per_unit = 32;
    s.pivot = c.pivot;
    expect_near(s.local_bounds().center, c.center);
    expect_near(s.local_bounds().extents, {1, 0.5f, 0});
  }
  Sprite part;
  part.region = {16, 8, 32, 16};
  part.texture_width = 64;
  part.texture_height = 32;
  float u0, v0, u1, v1;
  part.texture_coordinates(u0, v0, u1, v1);
  // Coordinates are fractions of the whole texture: u runs from 16/64 to (16 + 32)/64, v from 8/32
  // to (8 + 16)/32.
  EXPECT_EQ((std::vector<float>{u0, v0, u1, v1}), (std::vector<float>{0.25f, 0.25f, 0.75f, 0.75f}));
}

TEST_F(SpriteGeometry, CatalogueHandsOutSpritesAndRefusesBadPictures) {
  const Sprite whole = TextureCatalogue::add("band", engine::Image(8, 16), {0.5f, 0}, 16, 2);
  EXPECT_EQ(whole, TextureCatalogue::sprite("band"));
  EXPECT_EQ(whole.region, (engine::SpriteRegion{0, 0, 8, 16}));
  EXPECT_EQ(whole.size(), Vec2(0.5f, 1));
  EXPECT_EQ(whole.slice, 2);
  const Sprite part = TextureCatalogue::sprite("band", {0, 8, 8, 8}, {0.5f, 0.5f}, 8);
  EXPECT_EQ(part.size(), Vec2(1, 1));
  // A part keeps the height of the whole picture, not its region's, because texture coordinates
  // are divided by it.
  EXPECT_EQ(part.texture_height, 16);

  const auto first = TextureCatalogue::revision("band");
  TextureCatalogue::add("band", engine::Image(8, 16));
  // Adding under a name in use replaces the picture and changes its revision, which is how a
  // holder of the old one can tell. Zero is the answer for a name that is absent.
  EXPECT_NE(TextureCatalogue::revision("band"), first);
  TextureCatalogue::remove("band");
  EXPECT_FALSE(TextureCatalogue::contains("band"));
  EXPECT_EQ(TextureCatalogue::revision("band"), 0u);

  // Passes when the call throws a GameError whose text contains the fragment. ADD_FAILURE doesn't
  // end the test, so the later cases still run.
  const auto fails_naming = [](auto&& call, const std::string& fragment) {
    try {
      call();
      ADD_FAILURE() << "expected an error naming " << fragment;
    } catch (const engine::GameError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
  };
  fails_naming([] { TextureCatalogue::sprite("glass"); }, "\"glass\"");
  fails_naming([] { TextureCatalogue::add("empty", engine::Image{}); }, "\"empty\"");
  fails_naming(
      [] {
        engine::Image torn(4, 4);
        // A 4 by 4 picture needs 64 bytes at four a pixel; ten no longer match its stated size.
        torn.rgba.resize(10);
        TextureCatalogue::add("torn", torn);
      },
      "\"torn\"");
  TextureCatalogue::add("small", engine::Image(4, 4));
  fails_naming(
      [] {
        // Starting at 2 and 4 wide, the region would end at 6, past the picture's edge at 4.
        TextureCatalogue::sprite("small", {2, 2, 4, 4}, {0.5f, 0.5f}, 4);
      },
      "\"small\" (4x4)");
}

TEST_F(SpriteGeometry, CornersFollowRotatedParentsWithUnevenScale) {
  auto& parent = world.create("Parent");
  parent.transform().set_position({1, 2, 0});
  parent.transform().set_rotation(Quat::about_z(90));
  parent.transform().set_local_scale({2, 1, 1});
  auto& child = world.create("Child", &parent.transform());
  child.transform().set_local_position({1, 0, 0});
  child.transform().set_local_rotation(Quat::about_z(30));
  Sprite s;
  s.region = {0, 0, 2, 1};
  s.pixels_per_unit = 1;
  s.pivot = {0, 0};
  auto& r = child.add<engine::SpriteRenderer>(s);
  const auto corners = r.world_corners();
  // World corners come in the order top left, top right, bottom right, bottom left, with y up. The
  // pivot at (0, 0) makes the last one the child's own position.
  const Vec2 local[4] = {{0, 1}, {2, 1}, {2, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i)
    expect_near(corners[i].xy0(), child.transform().transform_point(local[i].xy0()));
  // Under a quarter turn, x of the parent's frame points up: the child sits at (1, 4).
  expect_near(corners[3].xy0(), {1, 4, 0});

  auto& tilted = world.create("Tilted");
  tilted.transform().set_rotation(Quat::about_z(45));
  Sprite unit;
  unit.region = {0, 0, 1, 1};
  unit.pixels_per_unit = 1;
  const auto b = tilted.add<engine::SpriteRenderer>(unit).bounds();
  // Turned by 45 degrees, a unit square reaches half its diagonal, 0.70711, along both axes.
  expect_near(b.extents, {0.70711f, 0.70711f, 0});
  expect_near(b.center, {0, 0, 0});
}

TEST_F(SpriteGeometry, UnknownSortingLayerIsReportedAndIgnored) {
  testing_support::LogWatcher log;
  auto& r = world.create("Bottle").add<engine::SpriteRenderer>();
  r.set_sorting_layer("Front");
  r.set_sorting_layer("Back");
  EXPECT_EQ(r.sorting_layer(), "Front");
  // The refused name leaves the earlier layer in place. Ranks count from zero through Default,
  // Front, Over.
  EXPECT_EQ(r.sorting_rank(), 1);
  EXPECT_TRUE(log.saw("No sorting layer is named \"Back\"; use one of: Default, Front, Over"));
}

TEST_F(SpriteGeometry, AreaFittedToASpriteCoversItsRectangle) {
  Sprite band;
  band.region = {0, 0, 50, 100};
  band.pixels_per_unit = 100;
  band.pivot = {0.5f, 0};
  auto& area = world.create("Band").add<engine::BoxArea>();
  area.fit(band);
  EXPECT_EQ(area.size(), Vec2(0.5f, 1));
  // The pivot is at the middle of the bottom edge, so the box centre is half the height, 0.5,
  // above the origin, and a point just below zero falls outside.
  EXPECT_EQ(area.offset(), Vec2(0, 0.5f));
  EXPECT_TRUE(area.overlaps({0.2f, 0.95f}));
  EXPECT_FALSE(area.overlaps({0.2f, -0.05f}));
}

}  // namespace
