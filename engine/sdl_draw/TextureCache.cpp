/*
 * Keeps one texture for each catalogue name together with the revision it was made from, and
 * uploads again when the catalogue reports another revision. The lookups for clear areas only read
 * what an earlier get() stored and never upload, so get() has to come first for a name.
 */
#include "engine/sdl_draw/TextureCache.h"

#include "platform/Log.h"
#include "platform/TextureCatalogue.h"

namespace engine {

SDL_Texture* TextureCache::get(std::string_view name) {
  const std::uint64_t revision = TextureCatalogue::revision(name);
  if (revision == 0) {
    report(name, "Texture \"" + std::string(name) +
                     "\" is not in the texture catalogue; it is not drawn (register it with "
                     "TextureCatalogue::add)");
    return nullptr;
  }
  const auto it = entries_.find(name);
  if (it != entries_.end() && it->second.revision == revision) return it->second.texture.get();
  return upload(name, revision);
}

const OpaqueCells* TextureCache::cells(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() || !find_clear_ ? nullptr : &it->second.cells;
}

const ClearTexels* TextureCache::clear_texels(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end() || !find_clear_) return nullptr;
  Entry& e = it->second;
  // Kept until the next upload of this name resets it, so it matches the texture's present pixels.
  if (e.clear) return e.clear.get();
  int w = 0, h = 0;
  void* pixels = nullptr;
  int pitch = 0;
  // Locking needs a streaming texture, which upload() makes exactly when find_clear_ is set.
  if (SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &w, &h) != 0 ||
      SDL_LockTexture(e.texture.get(), nullptr, &pixels, &pitch) != 0)
    return nullptr;
  e.clear = std::make_unique<ClearTexels>(static_cast<const std::uint8_t*>(pixels), pitch, w, h);
  SDL_UnlockTexture(e.texture.get());
  return e.clear.get();
}

SDL_Texture* TextureCache::upload(std::string_view name, std::uint64_t revision) {
  const Image* image = TextureCatalogue::image(name);
  if (!image) {
    report(name, "Texture \"" + std::string(name) + "\" has no pixels to upload; it is not drawn");
    return nullptr;
  }
  // On the software renderer a streaming texture's pixels can be read where they lie, for
  // the triangles drawn without SDL's help.
  const SDL_TextureAccess access =
      find_clear_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  TextureHandle texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, image->width, image->height));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image->rgba.data(), image->width * 4)) {
    report(name, "Texture \"" + std::string(name) + "\" could not be uploaded: " + sdl_error());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // The entry is touched only after the upload succeeded. A failed replacement leaves the old
  // texture and revision in place, and the next get() tries again.
  Entry& e = entries_[std::string(name)];
  e.texture = std::move(texture);
  e.revision = revision;
  ++uploads_;
  // Worked out before the catalogue is told to let go below, as image's pixels may not be there
  // afterwards.
  e.cells = find_clear_ ? OpaqueCells(*image) : OpaqueCells();
  e.clear.reset();
  if (let_go_) TextureCatalogue::let_go(name);
  return e.texture.get();
}

void TextureCache::report(std::string_view name, const std::string& text) {
  // Names are remembered without the reason, so a name logged for one failure stays silent for a
  // different one.
  if (reported_.emplace(name).second) Log::error(text);
}

}  // namespace engine
