#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/sdl_draw/ChangedArea.h"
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
  // same background, the target still has the kept size and the pixels kept cover what is
  // asked for; returns how many commands that covers (0: nothing was restored, draw from a
  // cleared target). With `only`, just the pixels inside that area are written; without, all
  // of the target's, which only a whole keep holds.
  std::size_t restore(const DrawList& list, SDL_Surface* target,
                      const ChangedArea* only = nullptr) const;
  // How many commands restore() would cover, without writing anything.
  std::size_t reusable(const DrawList& list, const SDL_Surface* target) const;
  // Where `list` can differ from the last list painted on `target`, in one piece or two as
  // ChangedArea::pieces_between gives it: the whole target when that was another size or is
  // unknown.
  std::vector<ChangedArea> changed(const DrawList& list, const SDL_Surface* target,
                                   const ChangedArea::TextReach& text_reach = {}) const;
  // How far `list` agrees with the list painted before it: the prefix worth keeping.
  std::size_t settled(const DrawList& list) const;
  // True when the pixels kept cover `area`.
  bool holds(const ChangedArea& area) const;
  // Keeps `target`'s pixels as those of `list`'s first `count` commands: the whole target's,
  // or, with `around` when nothing is kept yet, only those inside it: where frames change
  // after a rest is often where they will change again, such as the menu's cycling tip card,
  // and the rest of the picture need not be held twice.
  void keep(const DrawList& list, std::size_t count, const SDL_Surface* target,
            const ChangedArea* around = nullptr);
  // Notes the list just painted on `target`, for settled() and changed().
  void painted(const DrawList& list, const SDL_Surface* target);
  // What the target shows is no longer known, so the next frame changes all of it.
  void forget_painted() { painted_width_ = painted_height_ = 0; }
  // Notes that a frame was shown changed in `area`.
  void shown_changed(const ChangedArea& area);
  // At rest no frame follows that kept pixels could speed up. Only those where the frames
  // since the last rest changed stay, where the next change is likely to come again (the
  // menu's cycling tip card); when that is more than a quarter of the picture (a pour), none
  // stay, to be kept again by the next frame that differs.
  void rest();
  // The number of commands the kept pixels cover.
  std::size_t kept() const { return commands_.size(); }

 private:
  // The rows of `kept_` alone, one after the other.
  std::vector<std::uint8_t> pixels_;
  SDL_Rect kept_{0, 0, 0, 0};
  int width_ = 0, height_ = 0, pitch_ = 0;
  Color background_;
  std::vector<DrawCommand> commands_;
  DrawList last_;
  int painted_width_ = 0, painted_height_ = 0;
  // Where the last list that differed from the one before it began to differ.
  std::size_t changed_from_ = 0;
  // Where the frames since the last rest changed; empty when none did.
  SDL_Rect moved_{0, 0, 0, 0};
};

}  // namespace engine
