/*
 * Holds the painted sprites to a hand-kept table of sizes, pivots, scales and edge kinds, then
 * reads their pixels for properties that drawing depends on: clear corners, identical rows in
 * stretched art, bands that fit the bottle, and clean colour under transparency. The table and the
 * painted sprites are each built on first use and then shared, so the tests can run in any order.
 * Only the repeatability and lookup tests paint again, comparing the new bytes with the shared
 * copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "base/Errors.h"
#include "content/art/ArtCatalogue.h"
#include "content/art/BottleGeometry.h"

namespace {

using content::ArtEntry;
using content::BottleGeometry;
using content::SpriteArt;

// How a sprite's picture meets its border.
enum class Edge {
  Framed,  // shape and shadow inside, transparent corners
  Strip,   // full height, soft only at the sides: art that is stretched vertically
  Cover,   // opaque everywhere: a backdrop
  Foot,    // rounded below, cut straight across the top where the body joins it
};

// What a sprite must measure. Pivots are fractions of the picture, taken from the left and from
// the bottom, while pixel rows count from the top. Size divided by `pixels_per_unit` gives world
// units: the bottle is 448 / 128 = 3.5 units tall.
struct Documented {
  int width, height;
  float pivot_x, pivot_y, pixels_per_unit;
  Edge edge;
};

// The sizes the board and scene builders rely on. A sprite added to the catalogue must be
// added here too.
const std::map<std::string, Documented>& documented() {
  constexpr float kBottlePivotY = 24.0f / 448.0f;  // the cavity's inside bottom
  static const std::map<std::string, Documented> table = [&] {
    std::map<std::string, Documented> t = {
        {"bottle", {160, 448, 0.5f, kBottlePivotY, 128, Edge::Framed}},
        {"bottle_shine", {160, 448, 0.5f, kBottlePivotY, 128, Edge::Framed}},
        {"bottle_glow", {160, 448, 0.5f, kBottlePivotY, 128, Edge::Framed}},
        {"band", {96, 128, 0.5f, 0.0f, 128, Edge::Strip}},
        {"band_bottom", {96, 32, 0.5f, 0.0f, 128, Edge::Foot}},
        {"stream", {20, 128, 0.5f, 1.0f, 128, Edge::Strip}},
        {"band_symbols", {768, 64, 0.5f, 0.5f, 64, Edge::Framed}},
        {"circle", {64, 64, 0.5f, 0.5f, 128, Edge::Framed}},
        {"ring", {64, 64, 0.5f, 0.5f, 128, Edge::Framed}},
        {"glow", {64, 64, 0.5f, 0.5f, 128, Edge::Framed}},
        {"sparkle", {64, 64, 0.5f, 0.5f, 128, Edge::Framed}},
        {"confetti", {16, 24, 0.5f, 0.5f, 128, Edge::Framed}},
        {"background", {270, 480, 0.5f, 0.5f, 48, Edge::Cover}},
        {"background_menu", {270, 480, 0.5f, 0.5f, 48, Edge::Cover}},
        {"panel", {320, 384, 0.5f, 0.5f, 128, Edge::Framed}},
        {"tile", {144, 144, 0.5f, 0.5f, 128, Edge::Framed}},
        {"tile_slot", {144, 144, 0.5f, 0.5f, 128, Edge::Framed}},
    };
    for (const char* icon :
         {"undo",  "restart", "pause",    "play",      "home",  "menu",      "next",
          "close", "plus",    "sound_on", "sound_off", "music", "music_off", "lock",
          "check", "star",    "video",    "gear",      "keys",  "redo",      "hint"}) {
      t[std::string("icon_") + icon] = {96, 96, 0.5f, 0.5f, 128, Edge::Framed};
    }
    for (const char* tint : {"green", "blue", "orange", "pink"}) {
      t[std::string("button_") + tint] = {288, 128, 0.5f, 0.5f, 128, Edge::Framed};
      t[std::string("button_round_") + tint] = {128, 128, 0.5f, 0.5f, 128, Edge::Framed};
    }
    for (const char* emblem : {"0", "1", "2", "3"})
      t[std::string("promo_emblem_") + emblem] = {128, 128, 0.5f, 0.5f, 128, Edge::Framed};
    return t;
  }();
  return table;
}

// All sprites painted once for the whole suite; painting is the slow part.
const std::map<std::string, SpriteArt>& painted() {
  static const std::map<std::string, SpriteArt> all = [] {
    std::map<std::string, SpriteArt> m;
    // A repeated name would keep its first picture here without complaint; the uniqueness test is
    // what reports it.
    for (const ArtEntry& e : content::art_catalogue()) m.emplace(e.name, e.make());
    return m;
  }();
  return all;
}

// Each pixel is counted in exactly one of the three, so together they add up to width times
// height.
struct AlphaCount {
  int clear = 0, partial = 0, solid = 0;
};

AlphaCount count_alpha(const engine::Image& img) {
  AlphaCount n;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const int a = img.alpha(x, y);
      (a == 0 ? n.clear : a == 255 ? n.solid : n.partial)++;
    }
  }
  return n;
}

TEST(ArtCatalogue, NamesAreUniqueAndEveryOneIsDocumented) {
  std::set<std::string> seen;
  for (const ArtEntry& e : content::art_catalogue()) {
    EXPECT_TRUE(seen.insert(e.name).second) << "twice: " << e.name;
    EXPECT_TRUE(documented().count(e.name)) << e.name << " has no documented size";
  }
  // The loop shows that each sprite has a table row. Equal counts then rule out the reverse, a row
  // left behind by a sprite that is gone.
  EXPECT_EQ(seen.size(), documented().size());
}

TEST(ArtCatalogue, EverySpriteHasItsSizePivotAndScale) {
  for (const auto& [name, art] : painted()) {
    SCOPED_TRACE(name);
    // A name missing from the table throws here and ends the test, so later sprites go unchecked
    // until the row is added.
    const Documented& d = documented().at(name);
    EXPECT_EQ(art.image.width, d.width);
    EXPECT_EQ(art.image.height, d.height);
    EXPECT_EQ(art.image.rgba.size(), static_cast<std::size_t>(d.width) * d.height * 4);
    EXPECT_FLOAT_EQ(art.pivot_x, d.pivot_x);
    EXPECT_FLOAT_EQ(art.pivot_y, d.pivot_y);
    EXPECT_FLOAT_EQ(art.pixels_per_unit, d.pixels_per_unit);
    EXPECT_GE(art.slice, 0);
    // The two borders of a sliced sprite must leave at least one pixel between them: at 96 pixels
    // wide a slice of 47 passes and 48 does not.
    EXPECT_LT(2 * art.slice, std::min(d.width, d.height));
  }
}

TEST(ArtCatalogue, EdgesAreAntiAliasedAndCornersClearWhereTheyShouldBe) {
  for (const auto& [name, art] : painted()) {
    SCOPED_TRACE(name);
    const engine::Image& img = art.image;
    const AlphaCount n = count_alpha(img);
    // In the order upper left, upper right, lower left, lower right. The foot case relies on this
    // when it picks indices 2 and 3.
    const int corners[4] = {img.alpha(0, 0), img.alpha(img.width - 1, 0),
                            img.alpha(0, img.height - 1), img.alpha(img.width - 1, img.height - 1)};
    switch (documented().at(name).edge) {
      case Edge::Cover:
        EXPECT_EQ(n.solid, img.width * img.height);
        break;
      case Edge::Framed:
        for (int a : corners) EXPECT_EQ(a, 0);
        // Curved edges drawn hard would leave no partial pixels at all.
        EXPECT_GT(n.partial, 24) << "edges are not anti-aliased";
        EXPECT_GT(n.clear, 0);
        break;
      // Only the lower corners are rounded away. The middle of the top row must be solid because
      // the body continues from there.
      case Edge::Foot:
        EXPECT_EQ(corners[2], 0);
        EXPECT_EQ(corners[3], 0);
        EXPECT_EQ(img.alpha(img.width / 2, 0), 255);
        EXPECT_GT(n.partial, img.height);
        break;
      case Edge::Strip:
        // Each row is looked at, since one faulty row would show as a line once the art is
        // stretched. The ASSERT forms leave the whole test at the first bad pixel instead of
        // repeating the failure for each of the 128 rows.
        for (int y = 0; y < img.height; ++y) {
          ASSERT_GT(img.alpha(0, y), 0);
          ASSERT_LT(img.alpha(0, y), 255);
          ASSERT_LT(img.alpha(img.width - 1, y), 255);
          ASSERT_EQ(img.alpha(img.width / 2, y), 255);
        }
        break;
    }
    // Applies to each edge kind. A soft sprite need not contain a solid pixel, so the bar is an
    // alpha of 120 and not 255.
    int strongest = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) strongest = std::max<int>(strongest, img.alpha(x, y));
    }
    EXPECT_GE(strongest, 120) << "too faint to be seen";
  }
}

TEST(ArtCatalogue, StretchedArtIsTheSameInEveryRow) {
  // Stretched to any height, a sprite whose rows differ would smear; and the bottom piece
  // must continue the body without a seam where they meet.
  for (const char* name : {"band", "stream"}) {
    const engine::Image& img = painted().at(name).image;
    // Comparing with row 0 is enough: if each row equals the first, they all equal one another.
    for (int y = 1; y < img.height; ++y) {
      ASSERT_EQ(0, std::memcmp(img.pixel(0, y), img.pixel(0, 0), img.width * 4u))
          << name << " row " << y;
    }
  }
  const engine::Image& body = painted().at("band").image;
  const engine::Image& foot = painted().at("band_bottom").image;
  // Row 0 is the foot's top, the row that touches the body. Both pictures are 96 pixels wide, so
  // the body's width serves as the length for both.
  EXPECT_EQ(0, std::memcmp(foot.pixel(0, 0), body.pixel(0, 0), body.width * 4u));
}

// Ties the pictures to the constants that place the liquid. At 128 pixels per unit the band is
// 0.75 wide and 1 tall, and the foot is 0.25 tall; changing a picture or a constant alone breaks
// the match.
TEST(ArtCatalogue, BandsFitTheCavityTheGeometryDescribes) {
  const float ppu = BottleGeometry::kPixelsPerUnit;
  const SpriteArt& band = painted().at("band");
  const SpriteArt& foot = painted().at("band_bottom");
  EXPECT_FLOAT_EQ(band.image.width / ppu, BottleGeometry::kCavityWidth);
  EXPECT_FLOAT_EQ(band.image.height / ppu, 1.0f) << "one unit tall at scale 1";
  EXPECT_FLOAT_EQ(foot.image.width / ppu, BottleGeometry::kCavityWidth);
  EXPECT_FLOAT_EQ(foot.image.height / ppu, BottleGeometry::kBottomPieceHeight);

  // On the bottle picture, the walls stand just outside the band's edges and the glass
  // bottom just below the pivot, where the lowest band starts.
  const engine::Image& glass = painted().at("bottle").image;
  const SpriteArt& bottle = painted().at("bottle");
  const float cx = bottle.pivot_x * glass.width;
  // The pivot is measured upwards and rows run downwards, hence the subtraction: (1 - 24/448) *
  // 448 = row 424. The walls are then sampled 1.5 units higher, at row 232.
  const float origin_row = (1 - bottle.pivot_y) * glass.height;
  const int mid_row = static_cast<int>(origin_row - 1.5f * ppu);
  const float half = BottleGeometry::kCavityWidth / 2 * ppu;
  const float wall = BottleGeometry::kWall * ppu;
  auto alpha_at = [&](float x, float y) {
    return glass.alpha(static_cast<int>(x), static_cast<int>(y));
  };
  // With the centre at column 80 and a half width of 48, the cavity spans columns 32 to 128. The
  // samples stand 3 pixels inside it, in the middle of the wall and 6 pixels beyond it, keeping
  // clear of the blended pixels at each boundary.
  for (float side : {-1.0f, 1.0f}) {
    EXPECT_LT(alpha_at(cx + side * (half - 3), mid_row), 80) << "inside the cavity";
    EXPECT_GT(alpha_at(cx + side * (half + wall / 2), mid_row), 100) << "the wall";
    EXPECT_LT(alpha_at(cx + side * (half + wall + 6), mid_row), 80) << "outside the glass";
  }
  EXPECT_LT(alpha_at(cx, origin_row - 3), 80) << "the cavity reaches down to the pivot";
  EXPECT_GT(alpha_at(cx, origin_row + wall / 2), 100) << "the glass bottom lies under the pivot";
  // A full bottle stays below the rim.
  EXPECT_LT(4 * BottleGeometry::kUnitSize, BottleGeometry::kTop - BottleGeometry::kRimHeight);
}

TEST(ArtCatalogue, TransparentPixelsCarryTheColourOfTheirNeighbours) {
  // Otherwise linear filtering blends black into a white sprite's edge and it looks dirty.
  const engine::Image& img = painted().at("circle").image;
  // Guards against an empty pass: if no pixel qualified, the loop would check nothing and still
  // succeed.
  int checked = 0;
  // The outermost pixels are left out so that the neighbours at x - 1 and x + 1 exist.
  for (int y = 1; y + 1 < img.height; ++y) {
    for (int x = 1; x + 1 < img.width; ++x) {
      // Keeps only fully clear pixels with something visible directly to the left or right, the
      // ones that filtering mixes into the edge.
      if (img.alpha(x, y) != 0 || img.alpha(x + 1, y) + img.alpha(x - 1, y) == 0) continue;
      const std::uint8_t* p = img.pixel(x, y);
      // The sum reaches 765 only when red, green and blue are all 255.
      EXPECT_EQ(p[0] + p[1] + p[2], 3 * 255) << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(ArtCatalogue, PaintsTheSameBytesEveryTime) {
  // A painter that depended on leftover state or on unseeded randomness would differ between its
  // first and second run.
  for (const ArtEntry& e : content::art_catalogue()) {
    EXPECT_EQ(e.make().image.rgba, painted().at(e.name).image.rgba) << e.name;
  }
}

TEST(ArtCatalogue, MakesByNameAndNamesAnUnknownOne) {
  EXPECT_EQ(content::make_art("icon_lock").image.rgba, painted().at("icon_lock").image.rgba);
  try {
    content::make_art("bottel");
    // Reached only if the unknown name was accepted. An exception of another type passes the
    // handler and fails the test as well.
    FAIL() << "no error";
  } catch (const engine::KeyNotFound& e) {
    // The message has to repeat the requested name, so that a misspelling can be found from the
    // error alone.
    EXPECT_NE(std::string(e.what()).find("bottel"), std::string::npos);
  }
}

}  // namespace
