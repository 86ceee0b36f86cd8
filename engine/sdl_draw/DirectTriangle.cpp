#include "engine/sdl_draw/DirectTriangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

// Two units to a pixel: SDL cuts each corner to a whole pixel and puts pixel centres at odd
// units.
constexpr int kUnits = 2;
// Corners and surfaces beyond this keep every sum below in 32 bits.
constexpr float kFarthest = 4096;

struct Point {
  int x, y;
};

int cross(Point a, Point b, int cx, int cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether pixel centres on the edge from a to b belong to the triangle: those on a top or a
// left edge do, so two triangles sharing an edge never both fill a pixel.
bool owns_edge(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Rounds towards minus infinity, for any sign of n; d > 0.
template <typename Int>
Int floor_div(Int n, Int d) {
  const Int q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A texel coordinate stepped along a row as q + r / area, 0 <= r < area: what dividing its
// numerator by the area gives wherever the numerator is not negative, as it never is inside
// the triangle.
struct Stepper {
  int q = 0, r = 0, dq = 0, dr = 0, area = 1;

  Stepper(std::int64_t step, int a) : area(a) {
    dq = static_cast<int>(floor_div<std::int64_t>(step, a));
    dr = static_cast<int>(step - static_cast<std::int64_t>(dq) * a);
  }
  void start(std::int64_t numerator) {
    q = static_cast<int>(numerator / area);
    r = static_cast<int>(numerator - static_cast<std::int64_t>(q) * area);
  }
  void next() {
    q += dq;
    r += dr;
    if (r >= area) {
      r -= area;
      ++q;
    }
  }
};

// Narrows [lo, hi] to the k with w + k * step + bias >= 0.
void narrow(int w, int step, int bias, int& lo, int& hi) {
  const int need = -bias - w;  // k * step >= need
  if (step > 0)
    lo = std::max(lo, -floor_div(-need, step));
  else if (step < 0)
    hi = std::min(hi, floor_div(-need, -step));
  else if (need > 0)
    hi = lo - 1;
}

// One run of pixels inside the triangle, blended as SDL blends a texel tinted by `c`.
// The steppers are its own, so they stay in registers rather than being read back after
// every pixel written.
template <int R, int G, int B, int A>
void blend_run(Uint32* dst, int count, Stepper u, Stepper t, const std::uint8_t* picture, int pitch,
               const ClearTexels* clear, SDL_Color c) {
  const bool tint = c.r != 255 || c.g != 255 || c.b != 255;
  const bool fade = c.a != 255;
  // Without alpha the surface's unused byte is written as nothing, as SDL writes it.
  constexpr Uint32 kKeep = A < 0 ? (0xFFu << R) | (0xFFu << G) | (0xFFu << B) : ~Uint32{0};
  for (int x = 0; x < count; ++x, ++dst, u.next(), t.next()) {
    if (clear && clear->clear(u.q, t.q)) {
      *dst &= kKeep;
      continue;
    }
    const Uint32 texel =
        reinterpret_cast<const Uint32*>(picture + static_cast<std::ptrdiff_t>(t.q) * pitch)[u.q];
    Uint32 sa = texel >> 24;
    if (fade) sa = sa * c.a / 255;
    const Uint32 was = *dst;
    // Blended, a clear texel gives back the pixel's own colour.
    if (sa == 0) {
      *dst = was & kKeep;
      continue;
    }
    Uint32 sr = texel & 0xFF, sg = (texel >> 8) & 0xFF, sb = (texel >> 16) & 0xFF;
    if (tint) {
      sr = sr * c.r / 255;
      sg = sg * c.g / 255;
      sb = sb * c.b / 255;
    }
    Uint32 da = 255;
    if (sa < 255) {
      const Uint32 rest = 255 - sa;
      sr = sr * sa / 255 + rest * ((was >> R) & 0xFF) / 255;
      sg = sg * sa / 255 + rest * ((was >> G) & 0xFF) / 255;
      sb = sb * sa / 255 + rest * ((was >> B) & 0xFF) / 255;
      if constexpr (A >= 0) da = sa + rest * ((was >> A) & 0xFF) / 255;
    }
    Uint32 pixel = (sr << R) | (sg << G) | (sb << B);
    if constexpr (A >= 0) pixel |= da << A;
    *dst = pixel;
  }
}

using RunBlender = void (*)(Uint32*, int, Stepper, Stepper, const std::uint8_t*, int,
                            const ClearTexels*, SDL_Color);

// Blenders for the surfaces drawn into: a window's without alpha and with, and an
// offscreen picture's.
RunBlender blender_for(Uint32 format) {
  // The texels, and an offscreen picture's pixels, are read in the order a little-endian
  // machine keeps them.
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
      return blend_run<16, 8, 0, -1>;
    case SDL_PIXELFORMAT_ARGB8888:
      return blend_run<16, 8, 0, 24>;
    case SDL_PIXELFORMAT_RGBA32:
      return blend_run<0, 8, 16, 24>;
    default:
      return nullptr;
  }
}

}  // namespace

bool DirectTriangle::draw(SDL_Surface* target, const SDL_Rect* clip, SDL_Texture* texture,
                          const SDL_Vertex (&v)[3], const ClearTexels* clear) {
  if (!target || !texture || SDL_MUSTLOCK(target) || target->w > kFarthest || target->h > kFarthest)
    return false;
  const RunBlender blend_run = blender_for(target->format->format);
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  if (!blend_run || SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_RGBA32 ||
      SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
    return false;
  const SDL_Color c = v[0].color;
  for (const SDL_Vertex& corner : v) {
    const SDL_Color k = corner.color;
    if (k.r != c.r || k.g != c.g || k.b != c.b || k.a != c.a) return false;
    const SDL_FPoint p = corner.position, t = corner.tex_coord;
    if (!(std::fabs(p.x) < kFarthest && std::fabs(p.y) < kFarthest)) return false;
    if (!(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1)) return false;
  }

  Point d[3], s[3];
  for (int i = 0; i < 3; ++i) {
    d[i] = {static_cast<int>(v[i].position.x) * kUnits, static_cast<int>(v[i].position.y) * kUnits};
    s[i] = {static_cast<int>(v[i].tex_coord.x * static_cast<float>(tw)),
            static_cast<int>(v[i].tex_coord.y * static_cast<float>(th))};
  }
  const int signed_area = cross(d[0], d[1], d[2].x, d[2].y);
  if (signed_area == 0) return true;

  // Texel coordinates reach up to the largest corner's, which lies one past the picture.
  const auto [sx_lo, sx_hi] = std::minmax({s[0].x, s[1].x, s[2].x});
  const auto [sy_lo, sy_hi] = std::minmax({s[0].y, s[1].y, s[2].y});
  for (Point& p : s) {
    if (sx_hi > sx_lo && p.x == sx_hi) --p.x;
    if (sy_hi > sy_lo && p.y == sy_hi) --p.y;
  }
  for (const Point& p : s)
    if (p.x < 0 || p.y < 0 || p.x >= tw || p.y >= th) return false;
  const int area = std::abs(signed_area);
  if (static_cast<std::int64_t>(area) * std::max(sx_hi, sy_hi) > INT32_MAX) return false;

  // The pixels SDL walks: the corners' box in whole pixels, within the surface and clip.
  const auto [dx_lo, dx_hi] = std::minmax({d[0].x, d[1].x, d[2].x});
  const auto [dy_lo, dy_hi] = std::minmax({d[0].y, d[1].y, d[2].y});
  SDL_Rect box{dx_lo >> 1, dy_lo >> 1, (dx_hi - dx_lo) >> 1, (dy_hi - dy_lo) >> 1};
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&box, &whole, &box)) return true;
  if (clip && !SDL_IntersectRect(&box, clip, &box)) return true;

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;

  const bool clockwise = signed_area > 0;
  const int sign = clockwise ? 1 : -1;
  // Edge i faces corner i; its value grows by step_x[i] a pixel across and step_y[i] down.
  const Point from[3] = {d[1], d[2], d[0]}, to[3] = {d[2], d[0], d[1]};
  int row[3], step_x[3], step_y[3], bias[3];
  for (int i = 0; i < 3; ++i) {
    step_x[i] = sign * (from[i].y - to[i].y) * kUnits;
    step_y[i] = sign * (to[i].x - from[i].x) * kUnits;
    row[i] = sign * cross(from[i], to[i], box.x * kUnits + 1, box.y * kUnits + 1);
    bias[i] = owns_edge(from[i], to[i], clockwise) ? 0 : -1;
  }
  const std::int64_t tx0 = s[0].x - s[2].x, tx1 = s[1].x - s[2].x;
  const std::int64_t ty0 = s[0].y - s[2].y, ty1 = s[1].y - s[2].y;
  const std::int64_t tx_base = static_cast<std::int64_t>(s[2].x) * area;
  const std::int64_t ty_base = static_cast<std::int64_t>(s[2].y) * area;
  Stepper u(step_x[0] * tx0 + step_x[1] * tx1, area);
  Stepper t(step_x[0] * ty0 + step_x[1] * ty1, area);
  const auto* picture = static_cast<const std::uint8_t*>(pixels);
  auto* surface = static_cast<std::uint8_t*>(target->pixels);

  for (int y = 0; y < box.h; ++y) {
    int lo = 0, hi = box.w - 1;
    for (int i = 0; i < 3; ++i) narrow(row[i], step_x[i], bias[i], lo, hi);
    if (lo <= hi) {
      const std::int64_t w0 = row[0] + static_cast<std::int64_t>(lo) * step_x[0];
      const std::int64_t w1 = row[1] + static_cast<std::int64_t>(lo) * step_x[1];
      u.start(w0 * tx0 + w1 * tx1 + tx_base);
      t.start(w0 * ty0 + w1 * ty1 + ty_base);
      auto* dst = reinterpret_cast<Uint32*>(surface + static_cast<std::ptrdiff_t>(box.y + y) *
                                                          target->pitch) +
                  box.x + lo;
      blend_run(dst, hi - lo + 1, u, t, picture, pitch, clear, c);
    }
    for (int i = 0; i < 3; ++i) row[i] += step_y[i];
  }
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace engine
