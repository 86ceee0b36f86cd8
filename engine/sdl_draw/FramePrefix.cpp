#include "engine/sdl_draw/FramePrefix.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

std::size_t common_start(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

std::size_t bytes_of(const SDL_Surface* s) {
  return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
}

}  // namespace

std::size_t FramePrefix::reusable(const DrawList& list, const SDL_Surface* target) const {
  if (commands_.empty() || !target || target->w != width_ || target->h != height_ ||
      target->pitch != pitch_ || list.background != background_ ||
      common_start(commands_, list.commands) != commands_.size())
    return 0;
  return commands_.size();
}

std::size_t FramePrefix::restore(const DrawList& list, SDL_Surface* target,
                                 const ChangedArea* only) const {
  if (reusable(list, target) == 0) return 0;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return 0;
  if (only) {
    const SDL_Rect r = only->rect();
    const int bytes = target->format->BytesPerPixel;
    auto* to = static_cast<std::uint8_t*>(target->pixels);
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) +
                             static_cast<std::size_t>(r.x * bytes);
      std::memcpy(to + at, pixels_.data() + at, static_cast<std::size_t>(r.w * bytes));
    }
  } else {
    std::memcpy(target->pixels, pixels_.data(), pixels_.size());
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return commands_.size();
}

std::size_t FramePrefix::settled(const DrawList& list) const {
  if (list.background != last_.background) return 0;
  // Pixels kept past where the last change began would stop matching at the next change of
  // the same thing, such as a card that cycles, so they are kept only up to there.
  return std::min(common_start(last_.commands, list.commands), changed_from_);
}

void FramePrefix::keep(const DrawList& list, std::size_t count, const SDL_Surface* target) {
  commands_.assign(
      list.commands.begin(),
      list.commands.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.commands.size())));
  background_ = list.background;
  width_ = target->w;
  height_ = target->h;
  pitch_ = target->pitch;
  pixels_.resize(bytes_of(target));
  std::memcpy(pixels_.data(), target->pixels, pixels_.size());
}

ChangedArea FramePrefix::changed(const DrawList& list, const SDL_Surface* target,
                                 const ChangedArea::TextReach& text_reach) const {
  if (target->w != painted_width_ || target->h != painted_height_)
    return ChangedArea::whole(target->w, target->h);
  return ChangedArea::between(last_, list, target->w, target->h, text_reach);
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
