#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/DrawList.h"

namespace engine {

// The part of a picture, in whole pixels, where one frame can differ from the one before.
// It holds every pixel that a command present in only one of the two lists could touch, so
// outside it both lists draw the same commands in the same order and leave the same pixels.
class ChangedArea {
 public:
  // Where a text's letters land, from the painter that lays them out; nothing when unknown.
  using TextReach = std::function<std::optional<ScreenRect>(const TextCommand&)>;

  // The whole of a `width` by `height` picture.
  static ChangedArea whole(int width, int height);
  // Where `after` can differ from `before` on a `width` by `height` picture: one area, or
  // two apart from each other when together they are much smaller than one holding both,
  // as when a bottle pours far from the one it was lifted from.
  static std::vector<ChangedArea> pieces_between(const DrawList& before, const DrawList& after,
                                                 int width, int height,
                                                 const TextReach& text_reach = {});
  // The smallest area holding all of `areas`.
  static ChangedArea around(const std::vector<ChangedArea>& areas);

  bool empty() const { return x1_ <= x0_ || y1_ <= y0_; }
  // True when the area is the whole of a `width` by `height` picture.
  bool covers(int width, int height) const;
  // True when drawing `command` may change a pixel inside the area.
  bool touched_by(const DrawCommand& command, const TextReach& text_reach = {}) const;
  SDL_Rect rect() const { return {x0_, y0_, x1_ - x0_, y1_ - y0_}; }

 private:
  ChangedArea(int x0, int y0, int x1, int y1) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}
  void add(const ChangedArea& other);
  long pixels() const { return empty() ? 0 : static_cast<long>(x1_ - x0_) * (y1_ - y0_); }
  bool meets(const ChangedArea& o) const {
    return x0_ < o.x1_ && o.x0_ < x1_ && y0_ < o.y1_ && o.y0_ < y1_;
  }
  // What each command present in only one of the lists could touch.
  static std::vector<ChangedArea> reaches(const DrawList& before, const DrawList& after, int width,
                                          int height, const TextReach& text_reach);

  int x0_, y0_, x1_, y1_;
};

}  // namespace engine
