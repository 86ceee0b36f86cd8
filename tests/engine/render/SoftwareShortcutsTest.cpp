/*
 * Draws the same shapes through the painter and through plain SDL calls and counts the pixels that
 * differ. The SoftwareShortcuts fixture registers one picture in the catalogue and hands the same
 * pixels to the SDL side, and each Frame supplies the quads of one case. The ScaledCopyKeeping
 * tests follow the life of the scaled copies instead: when one comes into use, when a changed
 * picture must replace it and when it is let go.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl_draw/ScaledCopies.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/SoftwareCanvas.h"
#include "platform/TextureCatalogue.h"

// On the software renderer the painter leaves out the clear parts of tilted pictures and
// keeps scaled copies of upright ones. Neither may change a pixel: every frame here is drawn
// both by the painter and by handing the same shapes to SDL as they are, and the two must
// agree to the bit.
namespace {

using engine::Color;
using engine::DrawList;
using engine::QuadCommand;
using engine::Vec2;

// Both ways of drawing use this size, which makes their byte arrays equally long and comparable
// position by position.
constexpr int kWidth = 360, kHeight = 300;

// Clear stripes and blocks, translucent ramps and opaque patches, as a glass's glow and
// shine have: a clear part no wider than a cell, and others many cells wide.
engine::Image patterned(int w, int h) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 255 / w);
      p[1] = static_cast<std::uint8_t>(y * 255 / h);
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
      // Clear are the columns 21 to 69 below row 12, bands of nine rows such as 18 to 26 and 63 to
      // 71, and the last column, which is a single pixel wide.
      const bool clear = (x > 20 && x < 70 && y > 12) || (y / 9) % 5 == 2 || x == w - 1;
      // Elsewhere alpha runs from 40 to 255, never 0. Clear pixels keep their colour bytes, and
      // linear scaling mixes neighbouring pixels, so leaving out a little too much along a clear
      // part would show.
      p[3] = clear ? 0 : static_cast<std::uint8_t>(40 + (x + 2 * y) % 216);
    }
  return img;
}

QuadCommand turned(Vec2 centre, float w, float h, float degrees, Color colour) {
  const float a = degrees * 3.14159265f / 180;
  // These are half the width and half the height as turned vectors, and the corners are the centre
  // plus or minus both. At 90 degrees with a width of 40, across is about (0, 20), so the turn is
  // clockwise on screen.
  const Vec2 across{std::cos(a) * w / 2, std::sin(a) * w / 2};
  const Vec2 down{-std::sin(a) * h / 2, std::cos(a) * h / 2};
  QuadCommand q;
  q.texture = "pattern";
  q.corners[0] = centre - across - down;
  q.corners[1] = centre + across - down;
  q.corners[2] = centre + across + down;
  q.corners[3] = centre - across + down;
  q.color = colour;
  return q;
}

// Corners on one side are given the very same coordinate, so the quad is exactly upright, as a
// scaled copy requires.
QuadCommand upright(float x, float y, float w, float h, Color colour) {
  QuadCommand q;
  q.texture = "pattern";
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  q.color = colour;
  return q;
}

SDL_Color sdl(Color c) {
  // Rounds to the nearest byte, so 0.5 becomes 128. Channels must lie between 0 and 1, and the
  // rounding has to match the painter's, or the frames would differ by one step of colour.
  const auto ch = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The same list as SDL draws it with nothing left out: each quad as its two triangles in
// one call, as the painter would hand it over without its shortcuts.
std::vector<std::uint8_t> drawn_by_sdl(const DrawList& list, const engine::Image& picture) {
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextureHandle texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                  SDL_TEXTUREACCESS_STATIC, picture.width,
                                                  picture.height));
  // The last argument is the length of a row in bytes; the picture's rows lie packed, four bytes
  // to the pixel.
  SDL_UpdateTexture(texture.get(), nullptr, picture.rgba.data(), picture.width * 4);
  // Blending and linear scaling have to be what the painter uses as well, or a comparison to the
  // bit would fail for reasons unrelated to its shortcuts.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const SDL_Color bg = sdl(list.background);
  SDL_SetRenderDrawColor(renderer.get(), bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer.get());
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  for (const auto& command : list.commands) {
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    if (const auto* q = std::get_if<QuadCommand>(&command)) {
      // The texture corners follow the same clockwise order as the quad's corners, so each vertex
      // gets its matching pair.
      const SDL_FPoint uv[4] = {{q->u0, q->v0}, {q->u1, q->v0}, {q->u1, q->v1}, {q->u0, q->v1}};
      for (int i = 0; i < 4; ++i)
        v.push_back({{q->corners[i].x, q->corners[i].y}, sdl(q->color), uv[i]});
      // The quad is split along the diagonal from corner 0 to corner 2. Another split could round
      // differently inside a tilted quad.
      indices = {0, 1, 2, 0, 2, 3};
      if (q->clip) {
        // The cast drops fractions; the clips used in the frames below are whole numbers, so
        // nothing is lost.
        const SDL_Rect r{static_cast<int>(q->clip->x), static_cast<int>(q->clip->y),
                         static_cast<int>(q->clip->w), static_cast<int>(q->clip->h)};
        SDL_RenderSetClipRect(renderer.get(), &r);
      } else {
        // The clip stays set on the renderer between calls, so a quad without one has to switch
        // off its predecessor's.
        SDL_RenderSetClipRect(renderer.get(), nullptr);
      }
    } else {
      // What is not a quad must be a triangle list here; std::get throws for another kind of
      // command, such as text.
      const auto& shape = std::get<engine::TrianglesCommand>(command);
      for (const auto& d : shape.vertices) {
        // Taken before the vertex is added, so the indices simply count 0, 1, 2 and on, three to a
        // triangle.
        indices.push_back(static_cast<int>(v.size()));
        v.push_back({{d.at.x, d.at.y}, sdl(d.color), {d.uv.x, d.uv.y}});
      }
      SDL_RenderSetClipRect(renderer.get(), nullptr);
    }
    SDL_RenderGeometry(renderer.get(), texture.get(), v.data(), static_cast<int>(v.size()),
                       indices.data(), static_cast<int>(indices.size()));
  }
  // The surface's bytes are read directly below, so queued drawing has to be finished first.
  SDL_RenderFlush(renderer.get());
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  std::vector<std::uint8_t> out;
  // Copies the visible part of each row and leaves out padding at its end, giving 360 * 300 * 4 =
  // 432000 bytes in the layout of the canvas's pixels.
  for (int y = 0; y < kHeight; ++y)
    out.insert(out.end(), bytes + y * surface->pitch, bytes + y * surface->pitch + kWidth * 4);
  return out;
}

std::vector<std::uint8_t> drawn_by_painter(const DrawList& list) {
  engine::SoftwareCanvas canvas(kWidth, kHeight);
  canvas.paint(list);
  canvas.paint(list);  // the second time from the scaled copies the first one asked for
  return canvas.pixels().rgba;
}

// Counts pixels, not bytes: one that differs in three channels adds 1. Arrays of unequal length
// add 1 more, so they cannot pass as equal.
int differing_pixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3];
  return n + (a.size() != b.size());
}

struct Frame {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<QuadCommand> quads;
  bool fan = false;  // a textured fan as the liquid is laid out, over the quads
};

class SoftwareShortcuts : public testing::TestWithParam<Frame> {
 protected:
  // Runs before each frame, so a case starts with a freshly registered picture and nothing left
  // from the one before.
  void SetUp() override {
    engine::TextureCatalogue::clear();
    engine::TextureCatalogue::add("pattern", picture_, {0.5f, 0.5f}, 100);
  }
  void TearDown() override { engine::TextureCatalogue::clear(); }

  const engine::Image picture_ = patterned(96, 160);
};

TEST_P(SoftwareShortcuts, DrawTheSamePixelsAsSdlDoesUnaided) {
  DrawList list;
  list.background = Color(0.1f, 0.2f, 0.3f);
  for (const QuadCommand& q : GetParam().quads) list.add(q);
  if (GetParam().fan) {
    engine::TrianglesCommand fan;
    fan.texture = "pattern";
    const Vec2 hub{180, 40};
    for (int k = 0; k < 12; ++k) {
      // Angles go from 0.2 to 0.2 + 0.22 * 12 = 2.84 radians. The end of one triangle is computed
      // just as the start of the next, so they share the exact point and leave no crack.
      const auto rim = [](int i) {
        const float a = 0.2f + 0.22f * static_cast<float>(i);
        return Vec2{180 + 150 * std::cos(a), 40 + 240 * std::sin(a)};
      };
      // Texture coordinates come from the position on screen, which keeps the picture continuous
      // across the triangles. The hub gets (0.5, 0.13), and the rim stays within 0 to 1.
      for (const Vec2 p : {hub, rim(k), rim(k + 1)})
        fan.vertices.push_back({p, Color(1, 0.8f, 0.6f, 0.9f), {p.x / kWidth, p.y / kHeight}});
    }
    list.add(fan);
  }
  EXPECT_EQ(differing_pixels(drawn_by_painter(list), drawn_by_sdl(list, picture_)), 0);
}

// One opaque colour throughout, so a single pixel of a scaled copy tells which picture it was made
// from. The 48 by 32 size is repeated where the last test creates its texture.
engine::Image plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  engine::Image img(48, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      std::uint8_t* p = img.pixel(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = 255;
    }
  return img;
}

// A replaced picture is drawn anew, not from the copy of the old one; resting lets the
// copies go.
TEST(ScaledCopyKeeping, ACopyFollowsItsPictureAndGoesAtRest) {
  engine::TextureCatalogue::clear();
  engine::SoftwareCanvas canvas(kWidth, kHeight);  // starts SDL for the painter below
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::DrawListPainter painter(renderer.get(), true);
  const auto shown = [&](const std::string& texture) {
    DrawList list;
    // The quad is larger than the 48 by 32 picture, so it has to be scaled, and it covers the
    // pixel (100, 60) that is read below.
    QuadCommand q = upright(10, 10, 200, 120, Color(1, 1, 1, 1));
    q.texture = texture;
    list.add(q);
    std::vector<int> seen;
    for (int frame = 0; frame < 3; ++frame) {  // the copy is made on the second frame
      painter.paint(list);
      SDL_RenderFlush(renderer.get());
      const auto* p =
          static_cast<const std::uint8_t*>(surface->pixels) + 60 * surface->pitch + 100 * 4;
      seen = {p[0], p[1], p[2]};
    }
    return seen;
  };
  engine::TextureCatalogue::add("pattern", plain(255, 0, 0), {0.5f, 0.5f}, 100);
  EXPECT_EQ(shown("pattern"), (std::vector<int>{255, 0, 0}));
  // The name, place and size stay the same and just the pixels change, so a copy looked up without
  // regard to the replacement would still show red.
  engine::TextureCatalogue::add("pattern", plain(0, 0, 255), {0.5f, 0.5f}, 100);
  EXPECT_EQ(shown("pattern"), (std::vector<int>{0, 0, 255}));
  EXPECT_TRUE(painter.rest()) << "the copy made while drawing is let go";
  // rest reports whether it let something go; the second call finds nothing left.
  EXPECT_FALSE(painter.rest());
  engine::TextureCatalogue::clear();
}

// A texture made after a copy may sit where the copy's own texture was; a new generation of
// textures therefore never finds the old copies.
TEST(ScaledCopyKeeping, ANewGenerationOfTexturesFindsNoOldCopy) {
  engine::SoftwareCanvas canvas(kWidth, kHeight);  // starts SDL
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextureHandle texture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 48, 32));
  engine::ScaledCopies copies(renderer.get());
  const SDL_Rect whole{0, 0, 48, 32};
  const auto corner_of = [&](std::uint64_t generation) {
    SDL_Texture* copy = nullptr;
    // The first request for a size may come back empty, with the copy handed out when it is asked
    // for again, hence up to two tries.
    for (int ask = 0; ask < 2 && !copy; ++ask)
      copy = copies.get(texture.get(), whole, 96, 64, generation);
    EXPECT_NE(copy, nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    // Without rectangles the copy is stretched over the whole target, so the first pixel of the
    // surface shows its colour.
    SDL_RenderCopy(renderer.get(), copy, nullptr, nullptr);
    SDL_RenderFlush(renderer.get());
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  engine::Image red = plain(255, 0, 0), blue = plain(0, 0, 255);
  SDL_UpdateTexture(texture.get(), nullptr, red.rgba.data(), 48 * 4);
  EXPECT_EQ(corner_of(1), (std::vector<int>{255, 0, 0}));
  // The texture keeps its address while its pixels change. The copies do not notice this by
  // themselves: generation 1 still yields red, and a caller has to pass a new number to get blue.
  SDL_UpdateTexture(texture.get(), nullptr, blue.rgba.data(), 48 * 4);
  EXPECT_EQ(corner_of(1), (std::vector<int>{255, 0, 0})) << "the same generation keeps it";
  EXPECT_EQ(corner_of(2), (std::vector<int>{0, 0, 255}));
  // clear reports whether there was a copy to drop, so the second call answers false.
  EXPECT_TRUE(copies.clear());
  EXPECT_FALSE(copies.clear());
}

const Color kWhite(1, 1, 1, 1);
// Each channel differs from the others and alpha is below 1, so swapped channels or a tint applied
// twice would change the pixels.
const Color kTint(0.9f, 0.6f, 0.4f, 0.7f);

// Each frame aims at one situation: many angles and sizes, repeated blending on one spot, quads
// cut by the picture's edge, scaling up and down, clips, and a triangle fan above quads. The
// upright frame includes a quad of 96 by 160, the picture's own size, which needs no scaling.
INSTANTIATE_TEST_SUITE_P(
    Frames, SoftwareShortcuts,
    testing::Values(
        Frame{
            "TiltedAtManyAnglesAndScales",
            {turned({90, 150}, 96, 160, 82, kWhite), turned({200, 120}, 40, 70, 17, kTint),
             turned({280, 170}, 150, 250, -63, kWhite), turned({120, 200}, 60, 100, 180.5f, kTint),
             turned({300, 60}, 200, 330, 33, kWhite)}},
        Frame{"TiltedLayersOverEachOther",
              {turned({180, 150}, 110, 190, 45, kWhite), turned({180, 150}, 110, 190, 45, kTint),
               turned({180, 150}, 110, 190, 45, Color(1, 1, 1, 0.5f))}},
        Frame{"TiltedPartlyOffThePicture",
              {turned({10, 20}, 120, 200, 70, kWhite), turned({350, 290}, 120, 200, -20, kTint)}},
        Frame{"UprightScaledUpAndDown",
              {upright(10, 10, 48, 80, kWhite), upright(70, 10, 150, 250, kTint),
               upright(230, 40, 96, 160, kWhite), upright(240, 20, 37, 211, kTint)}},
        Frame{"UprightPartlyOffThePicture",
              {upright(-30, -40, 120, 200, kWhite), upright(300, 200, 90, 150, kTint)}},
        Frame{"UprightUnderAClip",
              [] {
                // This quad ends at (80, 120), well within its clip, so the clip must make no
                // difference.
                QuadCommand inside = upright(20, 20, 60, 100, kWhite);
                inside.clip = engine::ScreenRect{0, 0, 200, 200};
                QuadCommand across = upright(150, 50, 120, 200, kTint);
                // The quad spans x 150 to 270 and y 50 to 250, the clip x 170 to 230 and y 80 to
                // 170, so all four sides are cut. The visible part must still sample the picture
                // as the uncut quad would.
                across.clip = engine::ScreenRect{170, 80, 60, 90};
                QuadCommand tilted = turned({250, 150}, 120, 200, 30, kWhite);
                // Joins a clip with a tilted quad, so leaving out clear parts and clipping have to
                // work together.
                tilted.clip = engine::ScreenRect{200, 100, 100, 100};
                return std::vector<QuadCommand>{inside, across, tilted};
              }()},
        Frame{"AFanOverUprightAndTilted",
              {upright(20, 20, 150, 250, kWhite), turned({250, 150}, 110, 190, 60, kTint)},
              true}),
    [](const testing::TestParamInfo<Frame>& info) { return std::string(info.param.name); });

}  // namespace
