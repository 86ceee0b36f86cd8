#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

namespace engine {

// The pixels a software-drawn frame had after the first commands of its list, kept so the
// next frame that starts with the same commands can begin from them instead of drawing them
// again. Drawing runs back to front and each command only blends onto what is there, so the
// result is the same to the last bit as a whole drawing; unlike a clip to the changed area,
// which makes SDL's scaled copies sample the texture differently at the clip's edges.
class FramePrefix {
 public:
  // Writes the kept pixels into `target` when `list` starts with the kept commands on the
  // same background and the target still has the kept size; returns how many commands that
  // covers (0: nothing was restored, draw from a cleared target).
  std::size_t restore(const DrawList& list, SDL_Surface* target) const;
  // How far `list` agrees with the list painted before it: the prefix worth keeping.
  std::size_t settled(const DrawList& list) const;
  // Keeps `target`'s pixels as those of `list`'s first `count` commands.
  void keep(const DrawList& list, std::size_t count, const SDL_Surface* target);
  // Notes the list just painted, for settled().
  void painted(const DrawList& list);
  // The number of commands the kept pixels cover.
  std::size_t kept() const { return commands_.size(); }

 private:
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0, pitch_ = 0;
  Color background_;
  std::vector<DrawCommand> commands_;
  DrawList last_;
};

}  // namespace engine
