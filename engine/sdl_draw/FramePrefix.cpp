#include "engine/sdl_draw/FramePrefix.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

std::size_t common_start(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Where row `y`, column `x` of a tight copy of `rect`'s rows lies.
std::size_t offset_in(const SDL_Rect& rect, int x, int y, int bytes) {
  return (static_cast<std::size_t>(y - rect.y) * static_cast<std::size_t>(rect.w) +
          static_cast<std::size_t>(x - rect.x)) *
         static_cast<std::size_t>(bytes);
}

std::uint8_t* pixel_at(const SDL_Surface* s, int x, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch +
         static_cast<std::size_t>(x * s->format->BytesPerPixel);
}

// Copies the rows of `r`, `bytes` a pixel, from where `from(y)` says to where `to(y)` does.
template <typename To, typename From>
void copy_rows(const SDL_Rect& r, int bytes, To to, From from) {
  for (int y = r.y; y < r.y + r.h; ++y)
    std::memcpy(to(y), from(y), static_cast<std::size_t>(r.w) * static_cast<std::size_t>(bytes));
}

}  // namespace

std::size_t FramePrefix::reusable(const DrawList& list, const SDL_Surface* target) const {
  if (commands_.empty() || !target || target->w != width_ || target->h != height_ ||
      target->pitch != pitch_ || list.background != background_ ||
      common_start(commands_, list.commands) != commands_.size())
    return 0;
  return commands_.size();
}

bool FramePrefix::holds(const ChangedArea& area) const {
  return !commands_.empty() && inside(area.rect(), kept_);
}

std::size_t FramePrefix::restore(const DrawList& list, SDL_Surface* target,
                                 const ChangedArea* only) const {
  if (reusable(list, target) == 0) return 0;
  const SDL_Rect r = only ? only->rect() : SDL_Rect{0, 0, target->w, target->h};
  if (!inside(r, kept_)) return 0;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return 0;
  const int bytes = target->format->BytesPerPixel;
  copy_rows(
      r, bytes, [&](int y) { return pixel_at(target, r.x, y); },
      [&](int y) { return pixels_.data() + offset_in(kept_, r.x, y, bytes); });
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return commands_.size();
}

std::size_t FramePrefix::settled(const DrawList& list) const {
  if (list.background != last_.background) return 0;
  // Pixels kept past where the last change began would stop matching at the next change of
  // the same thing, such as a card that cycles, so they are kept only up to there.
  return std::min(common_start(last_.commands, list.commands), changed_from_);
}

void FramePrefix::keep(const DrawList& list, std::size_t count, const SDL_Surface* target,
                       const ChangedArea* around) {
  // Only a first keep, after a rest, is held to where the frame changed; a change that then
  // reaches beyond it (a pour, not the tip card) keeps the whole picture, as every frame of
  // a pour would otherwise find its area outside what was kept and draw everything again.
  SDL_Rect r{0, 0, target->w, target->h};
  if (around && !around->empty() && commands_.empty()) r = around->rect();
  commands_.assign(
      list.commands.begin(),
      list.commands.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.commands.size())));
  background_ = list.background;
  width_ = target->w;
  height_ = target->h;
  pitch_ = target->pitch;
  kept_ = r;
  const int bytes = target->format->BytesPerPixel;
  pixels_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) *
                 static_cast<std::size_t>(bytes));
  copy_rows(
      r, bytes, [&](int y) { return pixels_.data() + offset_in(r, r.x, y, bytes); },
      [&](int y) { return pixel_at(target, r.x, y); });
}

void FramePrefix::shown_changed(const ChangedArea& area) {
  if (area.empty()) return;
  const SDL_Rect r = area.rect();
  if (moved_.w <= 0 || moved_.h <= 0)
    moved_ = r;
  else
    SDL_UnionRect(&moved_, &r, &moved_);
}

void FramePrefix::rest() {
  const SDL_Rect moved = std::exchange(moved_, SDL_Rect{0, 0, 0, 0});
  if (moved.w <= 0 || moved.h <= 0 || commands_.empty()) return;
  const auto area = static_cast<long>(moved.w) * moved.h;
  if (area * 4 > static_cast<long>(width_) * height_ || !inside(moved, kept_)) {
    std::vector<std::uint8_t>().swap(pixels_);
    commands_.clear();
    kept_ = {0, 0, 0, 0};
    return;
  }
  if (moved.w == kept_.w && moved.h == kept_.h) return;
  const int bytes =
      static_cast<int>(pixels_.size() / (static_cast<std::size_t>(kept_.w) * kept_.h));
  std::vector<std::uint8_t> part(static_cast<std::size_t>(moved.w) * moved.h *
                                 static_cast<std::size_t>(bytes));
  copy_rows(
      moved, bytes, [&](int y) { return part.data() + offset_in(moved, moved.x, y, bytes); },
      [&](int y) { return pixels_.data() + offset_in(kept_, moved.x, y, bytes); });
  pixels_ = std::move(part);
  kept_ = moved;
}

std::vector<ChangedArea> FramePrefix::changed(const DrawList& list, const SDL_Surface* target,
                                              const ChangedArea::TextReach& text_reach) const {
  if (target->w != painted_width_ || target->h != painted_height_)
    return {ChangedArea::whole(target->w, target->h)};
  return ChangedArea::pieces_between(last_, list, target->w, target->h, text_reach);
}

void FramePrefix::painted(const DrawList& list, const SDL_Surface* target) {
  if (list != last_)
    changed_from_ =
        list.background != last_.background ? 0 : common_start(last_.commands, list.commands);
  last_ = list;
  painted_width_ = target->w;
  painted_height_ = target->h;
}

}  // namespace engine
