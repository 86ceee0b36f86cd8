#include "engine/sdl_draw/ChangedArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace engine {
namespace {

// Rounding of corners to whole pixels and the samplers' reach past an edge stay within this.
constexpr float kMargin = 2;
constexpr float kFar = std::numeric_limits<float>::max() / 4;
// How far ahead a command that went or came is looked for; the lists are a few dozen long.
constexpr std::size_t kLookAhead = 8;
// Two pieces are made right apart only when they are at most this share (in hundredths) of
// one holding both: each costs a pass over the list.
constexpr long kMostForTwo = 70;

struct Span {
  float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  void add(Vec2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void limit(const std::optional<ScreenRect>& clip) {
    if (!clip) return;
    x0 = std::max(x0, clip->x);
    y0 = std::max(y0, clip->y);
    x1 = std::min(x1, clip->x + clip->w);
    y1 = std::min(y1, clip->y + clip->h);
  }
};

Span reach(const DrawCommand& command, const ChangedArea::TextReach& text_reach) {
  Span s;
  if (const auto* q = std::get_if<QuadCommand>(&command)) {
    for (const Vec2 c : q->corners) s.add(c);
    s.limit(q->clip);
  } else if (const auto* shape = std::get_if<TrianglesCommand>(&command)) {
    for (const DrawVertex& v : shape->vertices) s.add(v.at);
    s.limit(shape->clip);
  } else {
    const auto& t = std::get<TextCommand>(command);
    // Without a measure of what the letters cover, text may be anywhere.
    const std::optional<ScreenRect> r = text_reach ? text_reach(t) : std::nullopt;
    if (r) {
      s.add({r->x, r->y});
      s.add({r->x + r->w, r->y + r->h});
    } else {
      s = {-kFar, -kFar, kFar, kFar};
    }
    s.limit(t.clip);
  }
  return s;
}

int pixel(float v, float toward, int limit) {
  const float moved = v + toward;
  const float rounded = toward < 0 ? std::floor(moved) : std::ceil(moved);
  return static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(limit)));
}

}  // namespace

ChangedArea ChangedArea::whole(int width, int height) { return {0, 0, width, height}; }

std::vector<ChangedArea> ChangedArea::reaches(const DrawList& before, const DrawList& after,
                                              int width, int height, const TextReach& text_reach) {
  if (before.background != after.background) return {whole(width, height)};
  const auto& a = before.commands;
  const auto& b = after.commands;
  std::vector<ChangedArea> found;
  const auto add = [&](const DrawCommand& c) {
    const Span s = reach(c, text_reach);
    const ChangedArea r(pixel(s.x0, -kMargin, width), pixel(s.y0, -kMargin, height),
                        pixel(s.x1, kMargin, width), pixel(s.y1, kMargin, height));
    if (!r.empty()) found.push_back(r);
  };
  // Any run of commands both lists share in the same order draws the same pixels wherever
  // no other command reaches, so the two are walked together, a command that moved, came or
  // went being looked for a few places ahead.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) {
      ++i, ++j;
      continue;
    }
    std::size_t ahead_a = 1, ahead_b = 1;
    while (ahead_b <= kLookAhead && j + ahead_b < b.size() && !(a[i] == b[j + ahead_b])) ++ahead_b;
    while (ahead_a <= kLookAhead && i + ahead_a < a.size() && !(a[i + ahead_a] == b[j])) ++ahead_a;
    const bool b_came = j + ahead_b < b.size() && ahead_b <= kLookAhead;
    const bool a_went = i + ahead_a < a.size() && ahead_a <= kLookAhead;
    if (b_came && (!a_went || ahead_b <= ahead_a)) {
      for (std::size_t k = 0; k < ahead_b; ++k) add(b[j + k]);
      j += ahead_b;
    } else if (a_went) {
      for (std::size_t k = 0; k < ahead_a; ++k) add(a[i + k]);
      i += ahead_a;
    } else {
      add(a[i++]);
      add(b[j++]);
    }
  }
  for (; i < a.size(); ++i) add(a[i]);
  for (; j < b.size(); ++j) add(b[j]);
  return found;
}

ChangedArea ChangedArea::around(const std::vector<ChangedArea>& areas) {
  ChangedArea area(0, 0, 0, 0);
  for (const ChangedArea& a : areas) area.add(a);
  return area;
}

std::vector<ChangedArea> ChangedArea::pieces_between(const DrawList& before, const DrawList& after,
                                                     int width, int height,
                                                     const TextReach& text_reach) {
  std::vector<ChangedArea> found = reaches(before, after, width, height, text_reach);
  const ChangedArea all = around(found);
  long best = all.pixels() * kMostForTwo / 100;
  std::vector<ChangedArea> pieces{all};
  // Cut the reaches in two along either axis, at every place between their middles.
  for (const bool across : {true, false}) {
    std::sort(found.begin(), found.end(), [&](const ChangedArea& p, const ChangedArea& q) {
      return across ? p.x0_ + p.x1_ < q.x0_ + q.x1_ : p.y0_ + p.y1_ < q.y0_ + q.y1_;
    });
    std::vector<ChangedArea> before_cut(found.size(), ChangedArea(0, 0, 0, 0));
    ChangedArea running(0, 0, 0, 0);
    for (std::size_t k = 0; k < found.size(); ++k) {
      running.add(found[k]);
      before_cut[k] = running;
    }
    ChangedArea after_cut(0, 0, 0, 0);
    for (std::size_t k = found.size(); k-- > 1;) {
      after_cut.add(found[k]);
      const ChangedArea& first = before_cut[k - 1];
      if (!first.meets(after_cut) && first.pixels() + after_cut.pixels() < best) {
        best = first.pixels() + after_cut.pixels();
        pieces = {first, after_cut};
      }
    }
  }
  return pieces;
}

bool ChangedArea::covers(int width, int height) const {
  return x0_ <= 0 && y0_ <= 0 && x1_ >= width && y1_ >= height;
}

bool ChangedArea::touched_by(const DrawCommand& command, const TextReach& text_reach) const {
  const Span s = reach(command, text_reach);
  return s.x0 - kMargin < x1_ && s.x1 + kMargin > x0_ && s.y0 - kMargin < y1_ &&
         s.y1 + kMargin > y0_;
}

void ChangedArea::add(const ChangedArea& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  x0_ = std::min(x0_, other.x0_);
  y0_ = std::min(y0_, other.y0_);
  x1_ = std::max(x1_, other.x1_);
  y1_ = std::max(y1_, other.y1_);
}

}  // namespace engine
