/*
 * Places box areas in a world and checks which of them a point query finds. The smaller tests
 * cover turned, scaled, flat and parented areas and the order in which overlapping ones are
 * returned; the last compares the query with rendered pixels. The query is not handed a world, so
 * each test builds its own, which is gone again before the next begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/BoxArea.h"
#include "platform/PointQuery.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "tests/engine/render/RenderScene.h"

using engine::BoxArea;
using engine::PointQuery;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// The box is centred on the entity unless an offset is set, so the default size reaches half a
// unit to each side. The world owns the entity that the reference points to.
engine::Entity& area_at(engine::World& world, const std::string& name, Vec3 position,
                        Vec2 size = {1, 1}) {
  auto& e = world.create(name);
  e.transform().set_position(position);
  e.add<BoxArea>(size);
  return e;
}

TEST(PointQuery, ARotatedScaledAreaIsHitInsideItsTurnedRectangleOnly) {
  engine::World world;
  auto& e = area_at(world, "Bottle", {1, 1, 0});
  e.transform().set_rotation(Quat::about_z(45));
  // In world units the area is 2 by 1, turned by 45 degrees. In its own units it still reaches
  // from -0.5 to 0.5, which is what the probes are measured against.
  e.transform().set_local_scale({2, 1, 1});
  struct Probe {
    Vec2 local;
    bool hit;
  };
  for (const Probe p :
       {Probe{{0, 0}, true}, Probe{{0.45f, 0}, true}, Probe{{-0.45f, 0.45f}, true},
        Probe{{0, 0.55f}, false}, Probe{{0.55f, 0}, false}, Probe{{-0.3f, -0.6f}, false}}) {
    SCOPED_TRACE(std::to_string(p.local.x) + "," + std::to_string(p.local.y));
    // Carries the probe from the area's own units into the world: (0.45, 0) is scaled to (0.9, 0),
    // turned to about (0.64, 0.64) and moved to about (1.64, 1.64).
    const Vec2 world_point{e.transform().transform_point(p.local.xy0())};
    EXPECT_EQ(static_cast<bool>(PointQuery::at(world_point)), p.hit);
  }
  // Inside the unturned box, but outside the turned one.
  EXPECT_FALSE(PointQuery::at({1.9f, 1}));
}

TEST(PointQuery, TheTopmostAreaWins) {
  engine::World world;
  auto& low = area_at(world, "Low", {0, 0, 0});
  auto& high = area_at(world, "High", {0.2f, 0, 0});
  auto& plain_first = area_at(world, "PlainFirst", {0, 0, 0});
  auto& plain_last = area_at(world, "PlainLast", {0, 0, 0});
  auto& low_r = low.add<engine::SpriteRenderer>();
  auto& high_r = high.add<engine::SpriteRenderer>();
  high_r.set_sorting_layer("Front");

  // Lists the areas under (0.1, 0) from the topmost down, each name followed by a space. The point
  // lies inside all four boxes, as High spans x from -0.3 to 0.7.
  const auto names = [] {
    std::string out;
    for (const auto& a : PointQuery::all_at({0.1f, 0})) out += a->entity().name() + " ";
    return out;
  };
  // Drawn areas first, by sorting; the undrawn after them, latest made first.
  EXPECT_EQ(names(), "High Low PlainLast PlainFirst ");
  // With both renderers in one layer, the order within the layer decides, and 3 beats 0.
  high_r.set_sorting_layer("Default");
  low_r.set_order_in_layer(3);
  EXPECT_EQ(PointQuery::at({0.1f, 0})->entity().name(), "Low");
  // Layer and order are now equal, and the one made later is expected on top.
  low_r.set_order_in_layer(0);
  EXPECT_EQ(PointQuery::at({0.1f, 0})->entity().name(), "High");

  // Two ways of leaving the query: switching off the area alone, and switching off the whole
  // entity.
  high.get<BoxArea>()->set_enabled(false);
  low.set_active(false);
  EXPECT_EQ(names(), "PlainLast PlainFirst ");
  // The offset moves the box without moving the entity. It now spans x 4.5 to 5.5, so the point at
  // 0.1 falls through to the other plain area.
  plain_last.get<BoxArea>()->set_offset({5, 0});
  EXPECT_EQ(PointQuery::at({0.1f, 0}).get(), plain_first.get<BoxArea>().get());
  EXPECT_EQ(PointQuery::at({5.1f, 0}).get(), plain_last.get<BoxArea>().get());
}

TEST(PointQuery, FlatOrParentedAreasBehave) {
  engine::World world;
  auto& flat = area_at(world, "Flat", {0, 0, 0});
  // A width of zero cannot be undone to bring a point into the area's own units. The query has to
  // miss here, even at the area's centre.
  flat.transform().set_local_scale({0, 1, 1});
  EXPECT_FALSE(PointQuery::at({0, 0}));

  auto& parent = world.create("Row");
  parent.transform().set_position({3, 0, 0});
  parent.transform().set_rotation(Quat::about_z(90));
  parent.transform().set_local_scale({2, 2, 1});
  auto& child = world.create("Slot", &parent.transform());
  // The parent scales (1, 0) to (2, 0), turns it to (0, 2) and moves it to (3, 2). The box doubles
  // to one unit, so it spans y 1.5 to 2.5: 2.4 hits and 2.6 misses.
  child.transform().set_local_position({1, 0, 0});
  child.add<BoxArea>(Vec2{0.5f, 0.5f});
  EXPECT_EQ(PointQuery::at({3, 2.4f})->entity().name(), "Slot");
  EXPECT_FALSE(PointQuery::at({3, 2.6f}));
}

// A tap lands on the area exactly where the sprite shows: every pixel of a grid away from
// the sprite's edges is the sprite's colour when, and only when, the query finds its area.
TEST(PointQuery, HitsMatchThePixelsOfARotatedSpriteAtBothScreenShapes) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    render_test::RenderScene scene(w, h);
    scene.camera().transform().set_position({0.5f, -0.25f, -10});
    auto& r = scene.sprite(
        "Bottle", render_test::solid_texture("glass", {0, 200, 0}, 8, 8, {0.5f, 0}), {1, -1, 0});
    r.transform().set_rotation(Quat::about_z(-35));
    r.transform().set_local_scale({1.5f, 3, 1});
    // The sprite's pivot is at the middle of its lower edge, so its picture is not centred on the
    // entity; the area has to take over the sprite's placement as well as its size.
    r.entity().add<BoxArea>().fit(r.sprite());
    const auto img = scene.shot();
    int hits = 0;
    // Starting at 4 and stopping 4 short keeps the samples three pixels away, taken below, inside
    // the picture.
    for (int y = 4; y < h - 4; y += 9)
      for (int x = 4; x < w - 4; x += 9) {
        const auto colour = [&](int dx, int dy) {
          return render_test::at(img, {float(x + dx), float(y + dy)});
        };
        // A neighbour of another colour means the sprite's edge is near, where rounding could put
        // the pixel on either side, so such points are skipped.
        if (!(colour(0, 0) == colour(-3, 0) && colour(0, 0) == colour(3, 0) &&
              colour(0, 0) == colour(0, -3) && colour(0, 0) == colour(0, 3)))
          continue;  // at an edge
        // Half a pixel is added to ask about the pixel's centre instead of its corner.
        const Vec3 p = scene.camera().screen_to_world({x + 0.5f, y + 0.5f});
        const bool hit = static_cast<bool>(PointQuery::at({p.x, p.y}));
        hits += hit;
        ASSERT_EQ(hit, render_test::near(colour(0, 0), {0, 200, 0})) << "pixel " << x << "," << y;
      }
    // Without this, a picture in which no sprite appears and no query hits would agree with itself
    // and pass.
    EXPECT_GT(hits, 100);
  }
}

}  // namespace
