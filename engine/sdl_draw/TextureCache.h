#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/sdl_draw/SdlHandles.h"

namespace engine {

// The textures of one SDL renderer, uploaded from the TextureCatalogue the first time a
// name is drawn and again when the catalogue's picture has been replaced.
class TextureCache {
 public:
  // With `let_go`, the catalogue lets go of each picture's pixels once they are uploaded,
  // where it can make them again: the texture is then the only copy kept.
  explicit TextureCache(SDL_Renderer* renderer, bool let_go = false)
      : renderer_(renderer), let_go_(let_go) {}

  // The texture for a catalogue name, or nullptr (logged once per name) when the catalogue
  // has no such picture or the upload failed.
  SDL_Texture* get(std::string_view name);

 private:
  struct Entry {
    TextureHandle texture;
    std::uint64_t revision = 0;
  };
  SDL_Texture* upload(std::string_view name, std::uint64_t revision);
  void report(std::string_view name, const std::string& text);

  SDL_Renderer* renderer_;
  bool let_go_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
