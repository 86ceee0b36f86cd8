/*
 * Paints small draw lists on off-screen canvases and judges the result by reading pixels back. The
 * text tests go through label, draw and lit, which reduce a painted frame to a pixel count and a
 * bounding rectangle; the quad and triangle tests build their lists by hand and look at chosen
 * points. The texture tests count how often a recipe for remaking a picture runs, which tells when
 * its pixels were let go. The texture catalogue is shared by the whole process, so the tests that
 * register pictures clear it at their start and end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "engine/sdl_draw/SoftwareCanvas.h"
#include "platform/TextureCatalogue.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/LogWatcher.h"

using engine::Color;
using engine::DrawList;
using engine::ScreenRect;
using engine::TextAlign;
using engine::TextCommand;
using render_test::Rgb;

namespace {

// The colour label gives its text, written as bytes. draw searches for this value, so the two have
// to change together.
constexpr Rgb kYellow{255, 255, 0};

// Where the pixels of one colour lie.
struct Lit {
  int count = 0;
  // The edges start inside out, so the first match sets all four through min and max. With no
  // match x1 stays -1 and x0 stays 2^30, which makes width() a huge negative number; count tells
  // the two cases apart.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  // Both edges are inclusive: x0 = 3 and x1 = 5 give a width of 3.
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// A pixel counts when each channel is within 60 of the colour. For yellow on black, a smoothed
// glyph edge counts once red and green reach 195, and fainter smoothing is left out of the
// rectangle.
Lit lit(const engine::Image& img, Rgb colour) {
  Lit l;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (render_test::near(render_test::at(img, {float(x), float(y)}), colour, 60)) {
        ++l.count;
        l.x0 = std::min(l.x0, x);
        l.y0 = std::min(l.y0, y);
        l.x1 = std::max(l.x1, x);
        l.y1 = std::max(l.y1, y);
      }
  return l;
}

// Wrapping, clipping and bold stay at their defaults here; a test that wants them sets them on the
// returned command before drawing it.
TextCommand label(std::string text, ScreenRect box, TextAlign align = TextAlign::Center) {
  TextCommand t;
  t.text = std::move(text);
  t.size_px = 40;
  t.color = Color(1, 1, 0);
  t.box = box;
  t.align = align;
  return t;
}

// Paints on a fresh canvas for each call, so results can be compared without one text showing
// through another. The command is taken by value because it is moved into the list.
Lit draw(TextCommand t) {
  engine::SoftwareCanvas canvas(540, 400);
  DrawList list;
  list.add(std::move(t));
  canvas.paint(list);
  return lit(canvas.pixels(), kYellow);
}

// The box spans x 120 to 420 and y 100 to 200, so its middle is (270, 150).
TEST(TextDrawing, TextLiesInsideItsBoxInItsColour) {
  const ScreenRect box{120, 100, 300, 100};
  const Lit l = draw(label("Decant", box));
  // This has to hold before the edges mean anything: with nothing drawn, x0 would be 2^30 and x1
  // would be -1, and the four edge checks below would pass.
  EXPECT_GT(l.count, 300);
  EXPECT_GE(l.x0, 120);
  EXPECT_LE(l.x1, 420);
  EXPECT_GE(l.y0, 100);
  EXPECT_LE(l.y1, 200);
  EXPECT_NEAR((l.x0 + l.x1) / 2.0, 270, 8);
  // The vertical tolerance is wider because the letters of this word reach above the baseline but
  // not below it, so the middle of the ink is not the middle of the line.
  EXPECT_NEAR((l.y0 + l.y1) / 2.0, 150, 12);
}

TEST(TextDrawing, AlignmentPutsTheTextAgainstTheChosenEdges) {
  // The right edge is 40 + 460 = 500 and the bottom edge is 40 + 320 = 360, the numbers the checks
  // below measure from.
  const ScreenRect box{40, 40, 460, 320};
  const Lit top_left = draw(label("Pour", box, TextAlign::TopLeft));
  EXPECT_LE(top_left.x0 - 40, 6);
  // More slack than sideways, since a line of text leaves room above its capitals and below its
  // baseline.
  EXPECT_LE(top_left.y0 - 40, 16);
  const Lit bottom_right = draw(label("Pour", box, TextAlign::BottomRight));
  EXPECT_LE(500 - bottom_right.x1, 6);
  EXPECT_LE(360 - bottom_right.y1, 16);
  // 200 is the middle of the box, 40 + 320 / 2, so the text lies wholly in the lower half.
  EXPECT_GT(bottom_right.y0, 200);
  const Lit top = draw(label("Pour", box, TextAlign::Top));
  EXPECT_NEAR((top.x0 + top.x1) / 2.0, 270, 6);
  EXPECT_LT(top.y1, 120);
}

TEST(TextDrawing, LineBreaksAndWrappingStackLines) {
  const ScreenRect box{170, 20, 200, 360};
  const Lit one = draw(label("Pour", box));
  const Lit two = draw(label("Pour\nPour", box));
  // Two lines are one line step plus the ink of one line. The step is larger than the ink, so ink
  // of 30 and a step of 45 would give 75, more than twice 30.
  EXPECT_GT(two.height(), one.height() * 2);
  EXPECT_NEAR(two.width(), one.width(), 2);

  const ScreenRect narrow{200, 20, 140, 360};
  // The four words do not fit side by side in 140 pixels, so wrapping has to stack them, with the
  // ink kept between x 200 and 340.
  TextCommand wrapped = label("one two three four", narrow);
  wrapped.wrap = true;
  const Lit w = draw(wrapped);
  EXPECT_GT(w.height(), one.height() * 3);
  EXPECT_GE(w.x0, 200);
  EXPECT_LE(w.x1, 340);
  // Without wrap the same text stays on one line and runs past the sides of the box: the box
  // places text but does not cut it.
  const Lit unwrapped = draw(label("one two three four", narrow));
  EXPECT_GT(unwrapped.width(), 140);
  EXPECT_LT(unwrapped.height(), one.height() * 2);
}

TEST(TextDrawing, ClipBoldAndAlpha) {
  const ScreenRect box{120, 100, 300, 100};
  TextCommand clipped = label("Decant", box);
  // The clip is the left half of the box. The text is centred on x = 270, which is also the first
  // column outside the clip (120 + 150), so part of the word remains and the rest is cut.
  clipped.clip = ScreenRect{120, 100, 150, 100};
  const Lit c = draw(clipped);
  EXPECT_GT(c.count, 50);
  EXPECT_LT(c.x1, 270);

  TextCommand bold = label("Decant", box);
  bold.bold = true;
  EXPECT_GT(draw(bold).count, draw(label("Decant", box)).count);

  TextCommand invisible = label("Decant", box);
  invisible.color.a = 0;
  EXPECT_EQ(draw(invisible).count, 0);
}

// Corners run clockwise from the top left, with y pointing down. The band test relies on this
// order when it moves corners 2 and 3 to set a lower edge.
engine::QuadCommand square(float x, float y, float size, Color color) {
  engine::QuadCommand q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + size, y};
  q.corners[2] = {x + size, y + size};
  q.corners[3] = {x, y + size};
  q.color = color;
  return q;
}

TEST(QuadDrawing, ClipsCutQuadsEvenWhenTheyShareATexture) {
  engine::TextureCatalogue::clear();
  render_test::solid_texture("white", {255, 255, 255});
  engine::SoftwareCanvas canvas(200, 100);
  DrawList list;
  // Both red quads use one texture, which invites drawing them in one batch, yet their clips
  // differ. A batch under a single clip would lose one half or show too much of the other.
  auto a = square(0, 0, 100, Color(1, 0, 0));
  a.texture = "white";
  a.clip = ScreenRect{0, 0, 50, 100};
  auto b = square(100, 0, 100, Color(1, 0, 0));
  b.texture = "white";
  b.clip = ScreenRect{150, 0, 50, 100};
  auto hidden = square(0, 0, 200, Color(0, 1, 0));
  // A clip without area has to hide the quad completely; it must not be taken for a quad without a
  // clip.
  hidden.clip = ScreenRect{10, 10, 0, 0};
  list.add(a);
  list.add(b);
  list.add(hidden);
  canvas.paint(list);
  const auto img = canvas.pixels();
  const Lit red = lit(img, {255, 0, 0});
  // Each clip leaves 50 by 100 pixels, 10000 in total. The edges lie on whole pixels, so the count
  // is exact.
  EXPECT_EQ(red.count, 50 * 100 * 2);
  EXPECT_TRUE(render_test::near(render_test::at(img, {75, 50}), {0, 0, 0}));
  EXPECT_TRUE(render_test::near(render_test::at(img, {175, 50}), {255, 0, 0}));
  EXPECT_EQ(lit(img, {0, 255, 0}).count, 0);
  engine::TextureCatalogue::clear();
}

// A bottle's bands stack edge to edge at fractional heights; no row between them may show
// the background.
TEST(QuadDrawing, TexturedQuadsMeetingAtAFractionalEdgeLeaveNoGap) {
  engine::TextureCatalogue::clear();
  render_test::solid_texture("white", {255, 255, 255});
  engine::SoftwareCanvas canvas(40, 60);
  DrawList list;
  const float edges[] = {10.0f, 20.5f, 30.25f, 41.75f};
  for (int k = 0; k < 3; ++k) {
    engine::QuadCommand q = square(5, edges[k], 30, Color(1, 0, 0));
    // The square is stretched or shortened so that its lower edge is exactly the upper edge of the
    // next band: 10 to 20.5, 20.5 to 30.25, then 30.25 to 41.75.
    q.corners[2].y = q.corners[3].y = edges[k + 1];
    q.texture = "white";
    list.add(q);
  }
  canvas.paint(list);
  const auto img = canvas.pixels();
  // Rows 11 to 40 lie within the stack and include rows 20 and 30, which two bands share. The rows
  // at the outer ends are left out because the stack's own edges fall there.
  for (int y = 11; y < 41; ++y) {
    EXPECT_TRUE(render_test::near(render_test::at(img, {20, float(y)}), {255, 0, 0}))
        << "row " << y;
  }
  engine::TextureCatalogue::clear();
}

}  // namespace

// Triangles are drawn whole, textured or in plain colour, batched with quads of the same
// texture, and a vertex left over after the last whole triangle draws nothing.
TEST(TriangleDrawing, FillsTrianglesAndIgnoresALeftOverVertex) {
  engine::TextureCatalogue::clear();
  render_test::solid_texture("white", {255, 255, 255});
  engine::SoftwareCanvas canvas(100, 100);
  DrawList list;
  const Color blue(0, 0, 1), green(0, 1, 0);
  engine::TrianglesCommand shape;
  shape.texture = "white";
  // The left half of the canvas as two triangles, then a stray vertex.
  for (const engine::Vec2 p :
       {engine::Vec2{0, 0}, {50, 0}, {50, 100}, {0, 0}, {50, 100}, {0, 100}, {100, 100}})
    shape.vertices.push_back({p, blue, {0.5f, 0.5f}});
  list.add(shape);
  auto corner = square(80, 0, 20, green);
  // The same texture as the triangles before it, so the two commands can go into one batch; the
  // green count below shows that the quad survives this unharmed.
  corner.texture = "white";
  list.add(corner);
  engine::TrianglesCommand plain;
  for (const engine::Vec2 p : {engine::Vec2{60, 40}, {100, 40}, {60, 80}})
    plain.vertices.push_back({p, Color(1, 0, 0), {}});
  list.add(plain);
  canvas.paint(list);
  const auto img = canvas.pixels();
  // The half canvas is 5000 pixels; the tolerance of 100 allows for one column along its right
  // edge.
  EXPECT_NEAR(lit(img, {0, 0, 255}).count, 50 * 100, 100);
  EXPECT_EQ(lit(img, {0, 255, 0}).count, 20 * 20);
  // Half of a 40 by 40 square is 800 pixels, and the slanted side may round either way.
  EXPECT_NEAR(lit(img, {255, 0, 0}).count, 40 * 40 / 2, 60);
  EXPECT_TRUE(render_test::near(render_test::at(img, {75, 95}), {0, 0, 0}));
  engine::TextureCatalogue::clear();
}

// The window keeps only its textures of what can be painted again; a screenshot, drawn on a
// canvas of its own, still finds every picture, and what cannot be painted again is kept.
TEST(TextureCopies, TheWindowsTextureIsTheOnlyCopyOfWhatCanBePaintedAgain) {
  engine::TextureCatalogue::clear();
  render_test::solid_texture("plain", {0, 0, 255});
  render_test::solid_texture("red", {255, 0, 0});
  int remade = 0;
  engine::TextureCatalogue::can_remake("red", [&remade] {
    ++remade;
    return render_test::solid_image({255, 0, 0});
  });
  DrawList list;
  // White as the quad's colour leaves the texture's own colour unchanged, so the pixels read back
  // tell which texture was drawn.
  auto red = square(0, 0, 50, Color(1, 1, 1));
  red.texture = "red";
  auto blue = square(50, 0, 50, Color(1, 1, 1));
  blue.texture = "plain";
  list.add(red);
  list.add(blue);

  engine::SoftwareCanvas capture(100, 50);  // also starts SDL for the window's stand-in
  // Surface, renderer and painter are declared in the order they depend on each other, so they are
  // destroyed in reverse. The software renderer draws into the surface's memory and must go first.
  engine::SurfaceHandle window(
      SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(window.get()));
  engine::DrawListPainter only_copy(renderer.get(), true);
  // The first paint moves the red pixels into this renderer's texture, and the second reuses that
  // texture. Neither needs the recipe, so the counter stays at zero.
  only_copy.paint(list);
  only_copy.paint(list);
  EXPECT_EQ(remade, 0) << "the pixels registered went into the texture";

  capture.paint(list);
  EXPECT_EQ(remade, 1) << "a second renderer has them painted again";
  const auto img = capture.pixels();
  EXPECT_TRUE(render_test::near(render_test::at(img, {25, 25}), {255, 0, 0}));
  EXPECT_TRUE(render_test::near(render_test::at(img, {75, 25}), {0, 0, 255}));
  // The capture's painting brought the red pixels back into the catalogue, so this further
  // renderer finds them there and the recipe is not run again.
  engine::SoftwareCanvas another(100, 50);
  another.paint(list);
  EXPECT_EQ(remade, 1) << "a canvas that keeps its copy lets nothing go";
  engine::TextureCatalogue::clear();
}

TEST(TextureCopies, APictureThatComesBackWrongIsNotDrawnAndAReplacementForgetsTheRecipe) {
  testing_support::LogWatcher log;
  engine::TextureCatalogue::clear();
  render_test::solid_texture("shrinks", {255, 0, 0});
  // The recipe yields 2 by 2 pixels while the registered picture is 4 by 4. Regions and texture
  // coordinates rest on the registered size, so the result has to be refused.
  engine::TextureCatalogue::can_remake("shrinks", [] { return engine::Image(2, 2); });
  engine::TextureCatalogue::let_go("shrinks");
  EXPECT_EQ(engine::TextureCatalogue::sprite("shrinks", {0, 0, 4, 4}, {0, 0}, 100).region.w, 4)
      << "the size is known without the pixels";
  EXPECT_EQ(engine::TextureCatalogue::image("shrinks"), nullptr);
  EXPECT_TRUE(log.saw("Texture \"shrinks\" could not be made again as it was (2x2, not 4x4)"));
  // Emptied so that the check on errors at the end sees what the second half of the test logs and
  // nothing earlier.
  log.clear();

  // Registering the name again drops the recipe that belonged to the old picture. let_go then has
  // no way to get the pixels back and has to leave them in place.
  render_test::solid_texture("shrinks", {0, 255, 0});
  engine::TextureCatalogue::let_go("shrinks");
  ASSERT_NE(engine::TextureCatalogue::image("shrinks"), nullptr) << "kept: nothing remakes it";
  EXPECT_EQ(engine::TextureCatalogue::image("shrinks")->pixel(0, 0)[1], 255);
  EXPECT_TRUE(log.errors().empty());
  engine::TextureCatalogue::clear();
}

TEST(TextureCopies, APictureRegisteredUnpaintedIsPaintedWhenFirstDrawn) {
  engine::TextureCatalogue::clear();
  int painted = 0;
  // The picture returned is 4 by 4, the size announced below; a picture of another size would be
  // refused when it is needed.
  const auto paint = [&painted] {
    ++painted;
    return render_test::solid_image({0, 255, 0}, 4);
  };
  // The size is given up front, so the sprite can be laid out while the counter is still zero; the
  // first paint that uses the texture runs the function.
  const engine::Sprite s = engine::TextureCatalogue::add_unpainted("later", 4, 4, paint);
  EXPECT_EQ(s.texture_width, 4);
  EXPECT_EQ(painted, 0);
  engine::SoftwareCanvas canvas(100, 50);
  DrawList list;
  auto q = square(0, 0, 50, Color(1, 1, 1));
  q.texture = "later";
  list.add(q);
  canvas.paint(list);
  EXPECT_EQ(painted, 1);
  EXPECT_TRUE(render_test::near(render_test::at(canvas.pixels(), {25, 25}), {0, 255, 0}));
  // A picture without height and one without a function to paint it are refused at registration,
  // before a frame could depend on them.
  EXPECT_THROW(engine::TextureCatalogue::add_unpainted("flat", 4, 0, paint), engine::GameError);
  EXPECT_THROW(engine::TextureCatalogue::add_unpainted("none", 4, 4, {}), engine::GameError);
  engine::TextureCatalogue::clear();
}
