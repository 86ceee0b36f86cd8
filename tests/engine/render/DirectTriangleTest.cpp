/*
 * Draws the same triangles twice, once through SDL's software renderer and once through
 * DirectTriangle, and compares the two surfaces byte by byte. Both start from identical noise and
 * use the same picture as texture, so a difference can come only from the drawing. The
 * parameterised test repeats this for several shapes, pixel formats and with or without a map of
 * clear texels. The last test covers the inputs that DirectTriangle must decline without touching
 * the surface.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl_draw/DirectTriangle.h"
#include "engine/sdl_draw/SdlHandles.h"

// A triangle blended straight into a surface must come out as SDL's software renderer draws
// it, to the bit, on every kind of surface the game draws into: the corners cut to pixels,
// the fill rule on shared edges, the texel each pixel takes, the blend and the byte a
// surface without alpha leaves unused.
namespace {

constexpr int kWidth = 150, kHeight = 110;
constexpr int kPictureW = 37, kPictureH = 53;

// Clear, opaque and translucent texels, each channel different, at an odd size.
std::vector<std::uint8_t> picture() {
  std::vector<std::uint8_t> rgba(kPictureW * kPictureH * 4);
  for (int y = 0; y < kPictureH; ++y)
    for (int x = 0; x < kPictureW; ++x) {
      std::uint8_t* p = &rgba[(y * kPictureW + x) * 4];
      // The casts keep the low byte, so products past 255 wrap: x * y goes up to 36 * 52 = 1872,
      // which is stored as 80.
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 5);
      p[2] = static_cast<std::uint8_t>(x * y);
      // Diagonal bands of six: 0 is clear, 1 and 2 are opaque, 3 has an alpha of 1, and 4 and 5
      // are translucent with alphas from 120 to 186.
      const int band = (x + y) % 6;
      // Some texels all but clear, which still change the pixel they fall on.
      p[3] = band == 0   ? 0
             : band < 3  ? 255
             : band == 3 ? 1
                         : static_cast<std::uint8_t>(30 * band + x);
    }
  return rgba;
}

// Without a clip the whole surface may be drawn on. That differs from a clip of zero size, which
// lets nothing through.
struct Triangle {
  SDL_Vertex v[3];
  std::optional<SDL_Rect> clip = std::nullopt;
};

// The default white at full alpha leaves the texels' own colours and alpha unchanged.
SDL_Vertex at(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) {
  return {{x, y}, c, {u, v}};
}

struct Case {
  const char* name;
  std::vector<Triangle> triangles;
};

// Noise, the unused byte of a surface without alpha included.
engine::SurfaceHandle noisy_surface(Uint32 format) {
  engine::SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format));
  // The fixed seed gives two surfaces of the same format the same bytes. The comparison rests on
  // this, because pixels outside the triangles are compared too.
  std::mt19937 noise(7);
  auto* bytes = static_cast<std::uint8_t*>(s->pixels);
  // Runs over pitch times height, so any padding at the end of the rows is filled as well.
  for (int i = 0; i < s->pitch * s->h; ++i) bytes[i] = static_cast<std::uint8_t>(noise());
  return s;
}

engine::TextureHandle texture_for(SDL_Renderer* renderer, SDL_TextureAccess access) {
  // The caller picks the access: DirectTriangle has to read the texels back, which it can do with
  // a streaming texture but not with a static one.
  engine::TextureHandle t(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, kPictureW, kPictureH));
  const std::vector<std::uint8_t> rgba = picture();
  SDL_UpdateTexture(t.get(), nullptr, rgba.data(), kPictureW * 4);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return t;
}

std::vector<std::uint8_t> bytes_of(const SDL_Surface* s) {
  const auto* b = static_cast<const std::uint8_t*>(s->pixels);
  // Copies the bytes out, since the callers' surfaces are freed when they return.
  return {b, b + s->pitch * s->h};
}

std::vector<std::uint8_t> drawn_by_sdl(Uint32 format, const std::vector<Triangle>& triangles) {
  // Declared in this order so that they are released in reverse: the texture before its renderer,
  // and the renderer before the surface it draws into.
  engine::SurfaceHandle surface = noisy_surface(format);
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextureHandle texture = texture_for(renderer.get(), SDL_TEXTUREACCESS_STATIC);
  for (const Triangle& t : triangles) {
    // A null rectangle switches clipping off, so a clip from the triangle before does not linger.
    SDL_RenderSetClipRect(renderer.get(), t.clip ? &*t.clip : nullptr);
    SDL_RenderGeometry(renderer.get(), texture.get(), t.v, 3, nullptr, 0);
    // SDL may queue its drawing; the flush puts it into the surface before the bytes are read.
    SDL_RenderFlush(renderer.get());
  }
  return bytes_of(surface.get());
}

// With `clear`, pixels whose texels are clear are known for that without the texels read.
std::vector<std::uint8_t> drawn_direct(Uint32 format, const std::vector<Triangle>& triangles,
                                       const engine::ClearTexels* clear, int& declined) {
  engine::SurfaceHandle surface = noisy_surface(format);
  // Needed here just to create the texture; the triangles go into the surface without it.
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextureHandle texture = texture_for(renderer.get(), SDL_TEXTUREACCESS_STREAMING);
  for (const Triangle& t : triangles)
    declined += engine::DirectTriangle::draw(surface.get(), t.clip ? &*t.clip : nullptr,
                                             texture.get(), t.v, clear)
                    ? 0
                    : 1;
  return bytes_of(surface.get());
}

std::vector<Triangle> random_triangles(unsigned seed, int count) {
  std::mt19937 r(seed);
  // Corners may lie up to 40 pixels outside the surface on each side, while texel coordinates stay
  // within the picture, as a triangle reaching past it would be declined.
  std::uniform_real_distribution<float> x(-40, kWidth + 40), y(-40, kHeight + 40), uv(0, 1);
  std::uniform_int_distribution<int> byte(0, 255), pick(0, 3);
  std::vector<Triangle> out;
  for (int k = 0; k < count; ++k) {
    // About one triangle in four gets a random alpha, and, drawn separately, about one in four
    // stays white. The colour is chosen once per triangle, because corners of different colours
    // are declined.
    const Uint8 a = pick(r) == 0 ? static_cast<Uint8>(byte(r)) : 255;
    const SDL_Color c = pick(r) == 0
                            ? SDL_Color{255, 255, 255, a}
                            : SDL_Color{static_cast<Uint8>(byte(r)), static_cast<Uint8>(byte(r)),
                                        static_cast<Uint8>(byte(r)), a};
    Triangle t;
    // The compiler may evaluate these arguments in any order, so another build may get other
    // shapes. Both drawings use the one finished list, so the comparison still holds.
    for (SDL_Vertex& v : t.v) v = at(x(r), y(r), uv(r), uv(r), c);
    if (pick(r) == 0)
      t.clip = SDL_Rect{byte(r) % kWidth, byte(r) % kHeight, byte(r) % 90, byte(r) % 70};
    out.push_back(t);
  }
  return out;
}

const SDL_Color kTint{200, 120, 60, 255}, kFaded{255, 230, 180, 140};

class DirectTriangleMatchesSdl : public testing::TestWithParam<Case> {};

TEST_P(DirectTriangleMatchesSdl, OnEverySurfaceKind) {
  const std::vector<std::uint8_t> rgba = picture();
  // Built from the same picture that texture_for uploads; a map of another picture would mark the
  // wrong pixels as clear.
  const engine::ClearTexels clear(rgba.data(), kPictureW * 4, kPictureW, kPictureH);
  // The first format has no alpha and leaves a byte unused, and the other two carry alpha at
  // different places in the pixel.
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
    const std::vector<std::uint8_t> by_sdl = drawn_by_sdl(format, GetParam().triangles);
    // A null pointer makes the draw find clear texels by itself. Both ways must match the one SDL
    // result made above.
    for (const engine::ClearTexels* known :
         {static_cast<const engine::ClearTexels*>(nullptr), &clear}) {
      int declined = 0;
      const std::vector<std::uint8_t> direct =
          drawn_direct(format, GetParam().triangles, known, declined);
      // A declined triangle is not drawn, so this check tells a refusal apart from a wrong pixel.
      EXPECT_EQ(declined, 0) << SDL_GetPixelFormatName(format);
      EXPECT_TRUE(direct == by_sdl)
          << SDL_GetPixelFormatName(format) << (known ? " knowing the clear texels" : "");
    }
  }
}

// The tilted quad's halves share the edge from (20, 10) to (100, 100), where a pixel drawn twice
// or left out would show. The flat shapes have no area or a repeated corner, and must still count
// as handled. Of the clips, one is a narrow band, one is empty and one reaches past the surface,
// to 220 by 180 on 150 by 110. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DirectTriangleMatchesSdl,
    testing::Values(
        Case{"TiltedQuadSharingAnEdge",
             {{{at(20, 10, 0, 0), at(120, 30, 1, 0), at(100, 100, 1, 1)}},
              {{at(20, 10, 0, 0), at(100, 100, 1, 1), at(5, 80, 0, 1)}}}},
        Case{"BothWindingsAndMirroredTexels",
             {{{at(10, 10, 1, 1), at(60, 90, 0, 0.5f), at(130, 20, 0.3f, 0)}},
              {{at(10, 10, 1, 1), at(130, 20, 0.3f, 0), at(60, 90, 0, 0.5f)}}}},
        Case{"ThinSliversAndTinyOnes",
             {{{at(5, 5, 0, 0), at(140, 9, 1, 0.2f), at(140, 10, 1, 0.3f)}},
              {{at(70, 2, 0.5f, 0), at(71, 105, 0.5f, 1), at(72.5f, 50, 0.6f, 0.5f)}},
              {{at(30.2f, 30.7f, 0, 0), at(30.9f, 31.1f, 1, 1), at(31.4f, 30.1f, 0, 1)}}}},
        Case{"PartlyOffTheSurface",
             {{{at(-30, -20, 0, 0), at(80, -5, 1, 0), at(20, 60, 0.5f, 1)}},
              {{at(100, 50, 0, 0), at(190, 90, 1, 0.5f), at(120, 150, 0.2f, 1)}}}},
        Case{"FlatAndEdgeOnTriangles",
             {{{at(10, 10, 0, 0), at(50, 10, 1, 0), at(90, 10, 1, 1)}},
              {{at(40, 40, 0, 0), at(40, 40, 1, 0), at(80, 70, 1, 1)}}}},
        Case{
            "TintedAndTranslucent",
            {{{at(10, 10, 0, 0, kTint), at(140, 15, 1, 0, kTint), at(70, 100, 1, 1, kTint)}},
             {{at(0, 100, 0, 1, kFaded), at(75, 0, 0.5f, 0, kFaded), at(150, 100, 1, 1, kFaded)}}}},
        Case{"UnderClips",
             {{{at(10, 10, 0, 0), at(140, 20, 1, 0), at(60, 105, 1, 1)}, SDL_Rect{40, 30, 50, 8}},
              {{at(10, 10, 0, 0), at(140, 20, 1, 0), at(60, 105, 1, 1)}, SDL_Rect{0, 0, 0, 0}},
              {{at(10, 10, 0, 0), at(140, 20, 1, 0), at(60, 105, 1, 1)},
               SDL_Rect{120, 80, 100, 100}}}},
        Case{"ManyAtRandom", random_triangles(11, 300)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What only SDL should draw is left to it, and nothing is drawn.
TEST(DirectTriangle, LeavesToSdlWhatItDoesNotHandle) {
  engine::SurfaceHandle surface = noisy_surface(SDL_PIXELFORMAT_RGB888);
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::TextureHandle streaming = texture_for(renderer.get(), SDL_TEXTUREACCESS_STREAMING);
  engine::TextureHandle fixed = texture_for(renderer.get(), SDL_TEXTUREACCESS_STATIC);
  engine::TextureHandle opaque = texture_for(renderer.get(), SDL_TEXTUREACCESS_STREAMING);
  // Everything else about this texture matches the streaming one, so the blend mode alone must
  // cause the refusal.
  SDL_SetTextureBlendMode(opaque.get(), SDL_BLENDMODE_NONE);
  const std::vector<std::uint8_t> before = bytes_of(surface.get());
  struct Refused {
    const char* why;
    SDL_Texture* texture;
    Triangle t;
  };
  // Each row spoils one thing in a draw that would otherwise be accepted, so a row that gets drawn
  // points to the missing check.
  const Refused refused[] = {
      {"corners of different colours",
       streaming.get(),
       {{at(10, 10, 0, 0, kTint), at(90, 20, 1, 0), at(40, 90, 1, 1)}}},
      {"a texel coordinate past the picture",
       streaming.get(),
       {{at(10, 10, 0, 0), at(90, 20, 1.2f, 0), at(40, 90, 1, 1)}}},
      {"a corner far outside",
       streaming.get(),
       {{at(10, 10, 0, 0), at(90000, 20, 1, 0), at(40, 90, 1, 1)}}},
      {"a corner that is no number",
       streaming.get(),
       {{at(10, 10, 0, 0), at(NAN, 20, 1, 0), at(40, 90, 1, 1)}}},
      {"pixels that cannot be read",
       fixed.get(),
       {{at(10, 10, 0, 0), at(90, 20, 1, 0), at(40, 90, 1, 1)}}},
      {"another blend", opaque.get(), {{at(10, 10, 0, 0), at(90, 20, 1, 0), at(40, 90, 1, 1)}}},
  };
  for (const Refused& r : refused)
    EXPECT_FALSE(engine::DirectTriangle::draw(surface.get(), nullptr, r.texture, r.t.v)) << r.why;
  // Comparing after the whole loop also catches a draw that returned false but had already changed
  // some pixels.
  EXPECT_TRUE(bytes_of(surface.get()) == before);
}

}  // namespace
