#include "engine/sdl_draw/TriangleSlabs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Rows a slab spans: each costs SDL a command of its own, about what some hundred pixels
// cost, so thinner slabs would cost more than they save.
constexpr int kRows = 8;
// Boxes smaller than this are drawn whole.
constexpr float kLeastPixels = 2048;
// Opaque cells are marked on columns this many pixels wide; gaps of up to kJoinBins columns
// between opaque parts of a slab are filled rather than skipped. Parts left apart begin and
// end on whole pixels of the columns, so they never share one.
constexpr int kBin = 4;
constexpr int kJoinBins = 1;
// Unless the slabs leave out at least this share of the box, the triangle is drawn whole.
constexpr float kLeastSaving = 0.25f;
// SDL cuts each corner to whole pixels, so what it fills lies within a pixel or so of the
// triangle as given.
constexpr float kPixelReach = 2;
// Below this height across its shortest side the triangle is drawn whole: so thin, a corner
// cut to a whole pixel could move its texels farther than the reach below allows.
constexpr float kLeastAltitude = 4;

struct Point {
  float x, y;
};

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Where a convex outline lies across between heights `a` and `b`, if it reaches them.
template <std::size_t N>
bool across(const Point (&c)[N], float a, float b, float& left, float& right) {
  left = INFINITY;
  right = -INFINITY;
  const auto take = [&](float x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  for (std::size_t k = 0; k < N; ++k) {
    const Point p = c[k], q = c[(k + 1) % N];
    if (p.y >= a && p.y <= b) take(p.x);
    for (const float y : {a, b})
      if ((p.y < y && q.y > y) || (p.y > y && q.y < y))
        take(p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y)));
  }
  return left <= right;
}

}  // namespace

std::vector<SDL_Rect> TriangleSlabs::of(const SDL_Vertex (&v)[3], const OpaqueCells& cells) {
  if (!cells.any_clear()) return {};
  const Point p[3] = {{v[0].position.x, v[0].position.y},
                      {v[1].position.x, v[1].position.y},
                      {v[2].position.x, v[2].position.y}};
  const float tw = static_cast<float>(cells.picture_width());
  const float th = static_cast<float>(cells.picture_height());
  const Point t[3] = {{v[0].tex_coord.x * tw, v[0].tex_coord.y * th},
                      {v[1].tex_coord.x * tw, v[1].tex_coord.y * th},
                      {v[2].tex_coord.x * tw, v[2].tex_coord.y * th}};
  const auto [x_lo, x_hi] = std::minmax({p[0].x, p[1].x, p[2].x});
  const auto [y_lo, y_hi] = std::minmax({p[0].y, p[1].y, p[2].y});
  const float box = (x_hi - x_lo) * (y_hi - y_lo);
  const Point e1 = p[1] - p[0], e2 = p[2] - p[0];
  const Point f1 = t[1] - t[0], f2 = t[2] - t[0];
  const float twice = cross(e1, e2), texel_twice = cross(f1, f2);
  if (!std::isfinite(box) || box < kLeastPixels || std::fabs(texel_twice) < 1) return {};
  const float longest = std::sqrt(
      std::max({e1.x * e1.x + e1.y * e1.y, e2.x * e2.x + e2.y * e2.y,
                (p[2].x - p[1].x) * (p[2].x - p[1].x) + (p[2].y - p[1].y) * (p[2].y - p[1].y)}));
  if (std::fabs(twice) / longest < kLeastAltitude) return {};

  // Screen to texels: M = F E^-1, with E and F the edge columns.
  const float m00 = (f1.x * e2.y - f2.x * e1.y) / twice, m01 = (f2.x * e1.x - f1.x * e2.x) / twice;
  const float m10 = (f1.y * e2.y - f2.y * e1.y) / twice, m11 = (f2.y * e1.x - f1.y * e2.x) / twice;
  // SDL samples the texel of each pixel from its corners cut to whole pixels and texels, a
  // few texels from where the exact mapping puts it; the opaque cells are grown by as much.
  const float texels_per_pixel =
      std::max(std::fabs(m00) + std::fabs(m01), std::fabs(m10) + std::fabs(m11));
  const float reach = 4 + 2.5f * texels_per_pixel;
  // Texels to screen: J = M^-1, through the texel edges.
  const float j00 = (e1.x * f2.y - e2.x * f1.y) / texel_twice;
  const float j01 = (e2.x * f1.x - e1.x * f2.x) / texel_twice;
  const float j10 = (e1.y * f2.y - e2.y * f1.y) / texel_twice;
  const float j11 = (e2.y * f1.x - e1.y * f2.x) / texel_twice;
  const float side = static_cast<float>(OpaqueCells::kSide);
  // Each opaque cell, grown by the reach, covers at most this far either way of where its
  // middle falls on the screen.
  const float grown = side + 2 * reach;
  const float half_x = (std::fabs(j00) + std::fabs(j01)) * grown / 2;
  const float half_y = (std::fabs(j10) + std::fabs(j11)) * grown / 2;

  const int top = static_cast<int>(std::floor(y_lo - kPixelReach));
  const int bottom = static_cast<int>(std::ceil(y_hi + kPixelReach));
  const float left_edge = std::floor(x_lo - kPixelReach);
  const int slab_count = (bottom - top + kRows - 1) / kRows;
  const int bin_count = static_cast<int>(std::ceil((x_hi + kPixelReach - left_edge) / kBin)) + 1;
  // Per slab, which columns of kBin pixels an opaque cell may reach.
  std::vector<std::uint8_t> bins(static_cast<std::size_t>(slab_count) * bin_count, 0);

  const auto [u_lo, u_hi] = std::minmax({t[0].x, t[1].x, t[2].x});
  const auto [w_lo, w_hi] = std::minmax({t[0].y, t[1].y, t[2].y});
  const int c0 = std::max(0, static_cast<int>(std::floor((u_lo - reach) / side)));
  const int c1 = std::min(cells.columns() - 1, static_cast<int>(std::floor((u_hi + reach) / side)));
  const int r0 = std::max(0, static_cast<int>(std::floor((w_lo - reach) / side)));
  const int r1 = std::min(cells.rows() - 1, static_cast<int>(std::floor((w_hi + reach) / side)));
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      if (!cells.opaque(column, row)) continue;
      const float dx = (static_cast<float>(column) + 0.5f) * side - t[0].x;
      const float dy = (static_cast<float>(row) + 0.5f) * side - t[0].y;
      const float cx = p[0].x + j00 * dx + j01 * dy;
      const float cy = p[0].y + j10 * dx + j11 * dy;
      const int s0 = std::max(0, static_cast<int>(std::floor((cy - half_y - top) / kRows)));
      const int s1 =
          std::min(slab_count - 1, static_cast<int>(std::floor((cy + half_y - top) / kRows)));
      const int b0 = std::max(0, static_cast<int>(std::floor((cx - half_x - left_edge) / kBin)));
      const int b1 =
          std::min(bin_count - 1, static_cast<int>(std::floor((cx + half_x - left_edge) / kBin)));
      for (int k = s0; k <= s1; ++k)
        std::fill_n(bins.begin() + static_cast<std::ptrdiff_t>(k) * bin_count + b0,
                    std::max(0, b1 - b0 + 1), std::uint8_t{1});
    }

  std::vector<SDL_Rect> slabs;
  double kept = 0;
  for (int k = 0; k < slab_count; ++k) {
    const int ya = top + k * kRows, yb = std::min(ya + kRows, bottom);
    float left = 0, right = 0;
    if (!across(p, static_cast<float>(ya) - kPixelReach, static_cast<float>(yb) + kPixelReach, left,
                right))
      continue;
    left -= kPixelReach;
    right += kPixelReach;
    const std::uint8_t* row = bins.data() + static_cast<std::ptrdiff_t>(k) * bin_count;
    const auto emit = [&](int first, int last) {
      const float a = left_edge + static_cast<float>(first * kBin);
      const float b = left_edge + static_cast<float>((last + 1) * kBin);
      const int x0 = static_cast<int>(std::floor(std::max(a, left)));
      const int x1 = static_cast<int>(std::ceil(std::min(b, right)));
      if (x1 <= x0) return;
      slabs.push_back({x0, ya, x1 - x0, yb - ya});
      kept += static_cast<double>(x1 - x0) * (yb - ya);
    };
    int first = -1, last = -1;
    for (int b = 0; b < bin_count; ++b) {
      if (!row[b]) continue;
      if (first >= 0 && b - last - 1 > kJoinBins) {
        emit(first, last);
        first = -1;
      }
      if (first < 0) first = b;
      last = b;
    }
    if (first >= 0) emit(first, last);
  }
  if (kept > (1 - kLeastSaving) * box) return {};
  return slabs;
}

}  // namespace engine
