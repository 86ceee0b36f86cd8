#pragma once
#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <set>

#include "engine/sdl_draw/SdlHandles.h"

namespace engine {

// SDL's software renderer scales an upright picture drawn at another size afresh every
// time, into a scratch picture that it then blends. These are those scratch pictures, made
// the same way and kept while things move, so a frame only blends them: the same pixels,
// and, being copies of whole pixels, they can be clipped without changing one.
class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The part `from` of `texture` scaled to `width` by `height`, or nullptr when it cannot
  // be made or is asked for the first time: a picture growing or shrinking frame by frame
  // asks for every size once, and a copy of each would be made for nothing. `generation` names the
  // textures it may come from: when it changes, every copy made before is let go, since a texture
  // made since may sit where an old one was.
  SDL_Texture* get(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                   std::uint64_t generation);
  // Lets every copy go: when nothing moves they are not needed. True when there was one.
  bool clear();

 private:
  struct Key {
    SDL_Texture* texture;
    int x, y, w, h, width, height;
    auto operator<=>(const Key&) const = default;
  };
  SDL_Texture* make(const Key& key);

  SDL_Renderer* renderer_;
  std::map<Key, TextureHandle> copies_;
  std::set<Key> asked_;
  std::uint64_t generation_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine
