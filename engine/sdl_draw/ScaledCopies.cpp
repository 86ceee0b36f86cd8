#include "engine/sdl_draw/ScaledCopies.h"

namespace engine {
namespace {

// While things move a frame draws a few dozen pictures at most; more than this is a screen
// of many sizes, and the copies start again rather than grow without end.
constexpr std::size_t kMostBytes = 8u << 20;
// Sizes asked for once are forgotten past this many, for a screen that never rests.
constexpr std::size_t kMostAsked = 4096;

}  // namespace

SDL_Texture* ScaledCopies::get(SDL_Texture* texture, const SDL_Rect& from, int width, int height,
                               std::uint64_t generation) {
  if (generation != generation_) {
    clear();
    generation_ = generation;
  }
  const Key key{texture, from.x, from.y, from.w, from.h, width, height};
  const auto it = copies_.find(key);
  if (it != copies_.end()) return it->second.get();
  if (asked_.size() >= kMostAsked) asked_.clear();
  return asked_.insert(key).second ? nullptr : make(key);
}

SDL_Texture* ScaledCopies::make(const Key& key) {
  const std::size_t bytes = static_cast<std::size_t>(key.width) * key.height * 4;
  if (bytes_ + bytes > kMostBytes) clear();
  TextureHandle copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       key.width, key.height));
  if (!copy) return nullptr;
  SDL_Texture* const before = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(key.texture, &blend);
  SDL_GetTextureColorMod(key.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(key.texture, &a);
  // Scaled as SDL scales a picture it is about to blend: the pixels alone, unmixed.
  SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(key.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(key.texture, 255);
  const SDL_Rect from{key.x, key.y, key.w, key.h};
  const bool made = SDL_SetRenderTarget(renderer_, copy.get()) == 0 &&
                    SDL_RenderCopy(renderer_, key.texture, &from, nullptr) == 0;
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(key.texture, blend);
  SDL_SetTextureColorMod(key.texture, r, g, b);
  SDL_SetTextureAlphaMod(key.texture, a);
  if (!made) return nullptr;
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  bytes_ += bytes;
  return copies_.emplace(key, std::move(copy)).first->second.get();
}

bool ScaledCopies::clear() {
  const bool had = !copies_.empty();
  copies_.clear();
  asked_.clear();
  bytes_ = 0;
  return had;
}

}  // namespace engine
