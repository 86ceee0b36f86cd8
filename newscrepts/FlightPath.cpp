#include "newscrepts/FlightPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

using engine::Bounds;
using engine::Vec2;

namespace {

// A turn costs as much as this much flight: of two ways about as long, the one with fewer
// corners reads better.
constexpr float kTurnCost = 0.75f;

bool run_clear(Vec2 a, Vec2 b, const FlightPath::Body& body, const std::vector<Bounds>& obstacles,
               float clearance) {
  const float x0 = std::min(a.x, b.x) - body.half_width - clearance;
  const float x1 = std::max(a.x, b.x) + body.half_width + clearance;
  const float y0 = std::min(a.y, b.y) + body.bottom - clearance;
  const float y1 = std::max(a.y, b.y) + body.top + clearance;
  for (const Bounds& o : obstacles)
    if (x0 < o.max().x && o.min().x < x1 && y0 < o.max().y && o.min().y < y1) return false;
  return true;
}

// Whether the run between two lane positions on one line is clear, answered from a table.
// A run's swept box is the union of the boxes of the steps between the positions it passes,
// so it is clear exactly when each of those steps is; each step is checked once, not once
// for every run that spans it.
class LineRuns {
 public:
  // `along` holds the positions on the line, which runs through `at` across the other axis.
  LineRuns(const std::vector<float>& along, float at, bool upright, const FlightPath::Body& body,
           const std::vector<Bounds>& obstacles, float clearance)
      : sorted_(along) {
    const auto place = [&](float v) { return upright ? Vec2{at, v} : Vec2{v, at}; };
    std::sort(sorted_.begin(), sorted_.end());
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
    blocked_.assign(sorted_.size(), 0);
    still_.assign(sorted_.size(), false);
    for (std::size_t k = 0; k < sorted_.size(); ++k) {
      const Vec2 p = place(sorted_[k]);
      still_[k] = run_clear(p, p, body, obstacles, clearance);
      if (k > 0)
        blocked_[k] =
            blocked_[k - 1] + !run_clear(place(sorted_[k - 1]), p, body, obstacles, clearance);
    }
  }

  bool Clear(float a, float b) const {
    const std::size_t i = rank(std::min(a, b)), j = rank(std::max(a, b));
    return i == j ? still_[i] : blocked_[j] == blocked_[i];
  }

 private:
  std::size_t rank(float v) const {
    return static_cast<std::size_t>(std::lower_bound(sorted_.begin(), sorted_.end(), v) -
                                    sorted_.begin());
  }

  std::vector<float> sorted_;
  std::vector<int> blocked_;  // steps blocked from the first position up to each
  std::vector<bool> still_;   // the box at each position alone is clear
};

float length_of(const std::vector<Vec2>& points) {
  float total = 0;
  for (std::size_t k = 1; k < points.size(); ++k) total += Vec2::distance(points[k - 1], points[k]);
  return total;
}

}  // namespace

FlightPath::FlightPath(Vec2 from, Vec2 to, Body body, const std::vector<Bounds>& obstacles,
                       const Bounds& room, float clearance) {
  const float ceiling = room.max().y;
  float cruise = std::max(from.y, to.y);
  for (const Bounds& o : obstacles)
    cruise = std::max(cruise, o.max().y - body.bottom + 2 * clearance);
  cruise = std::max(std::min(cruise, ceiling), std::max(from.y, to.y));

  std::vector<float> xs{from.x, to.x};
  for (const Bounds& o : obstacles)
    for (const float x :
         {o.min().x - body.half_width - 2 * clearance, o.max().x + body.half_width + 2 * clearance})
      if (x >= room.min().x && x <= room.max().x) xs.push_back(x);
  // Lanes just above and just below every bottle: a bottle in a lower row may have to dip
  // under its own row to get out of it.
  std::vector<float> ys{from.y, to.y, cruise};
  for (const Bounds& o : obstacles)
    for (const float y :
         {o.max().y - body.bottom + 2 * clearance, o.min().y - body.top - 2 * clearance})
      if (y >= room.min().y && y <= room.max().y) ys.push_back(y);
  const std::size_t nx = xs.size(), ny = ys.size(), n = nx * ny;
  std::vector<LineRuns> rows, columns;
  rows.reserve(ny);
  columns.reserve(nx);
  for (const float y : ys) rows.emplace_back(xs, y, false, body, obstacles, clearance);
  for (const float x : xs) columns.emplace_back(ys, x, true, body, obstacles, clearance);
  const auto at = [&](std::size_t node) { return Vec2{xs[node % nx], ys[node / nx]}; };
  const std::size_t start = 0, goal = nx + 1;  // (xs[0], ys[0]) and (xs[1], ys[1])

  // Shortest way over the lanes, a straight run between any two nodes of one row or column.
  std::vector<float> cost(n, std::numeric_limits<float>::infinity());
  std::vector<std::size_t> previous(n, n);
  using Entry = std::pair<float, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[start] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [c, node] = open.top();
    open.pop();
    if (c > cost[node] || node == goal) continue;
    const Vec2 p = at(node);
    for (std::size_t next = 0; next < n; ++next) {
      const bool same_row = next / nx == node / nx, same_column = next % nx == node % nx;
      if (next == node || (!same_row && !same_column)) continue;
      const Vec2 q = at(next);
      const float step = c + Vec2::distance(p, q) + kTurnCost;
      const bool clear =
          same_row ? rows[node / nx].Clear(p.x, q.x) : columns[node % nx].Clear(p.y, q.y);
      if (step >= cost[next] || !clear) continue;
      cost[next] = step;
      previous[next] = node;
      open.push({step, next});
    }
  }
  if (previous[goal] != n || (from.x == to.x && from.y == to.y)) {
    clear_ = true;
    for (std::size_t node = goal; node != n; node = previous[node]) points_.push_back(at(node));
    if (points_.back().x != from.x || points_.back().y != from.y) points_.push_back(from);
    std::reverse(points_.begin(), points_.end());
  } else {
    points_ = {from, {from.x, cruise}, {to.x, cruise}, to};
  }
  length_ = length_of(points_);
}

Vec2 FlightPath::At(float fraction) const {
  if (points_.empty()) return {};
  float left = std::clamp(fraction, 0.0f, 1.0f) * length_;
  for (std::size_t k = 1; k < points_.size(); ++k) {
    const float run = Vec2::distance(points_[k - 1], points_[k]);
    if (left <= run && run > 0)
      return points_[k - 1] + (points_[k] - points_[k - 1]) * (left / run);
    left -= run;
  }
  return points_.back();
}
