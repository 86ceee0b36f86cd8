#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/sdl_draw/ClearTexels.h"
#include "engine/sdl_draw/OpaqueCells.h"
#include "engine/sdl_draw/SdlHandles.h"

namespace engine {

// The textures of one SDL renderer, uploaded from the TextureCatalogue the first time a
// name is drawn and again when the catalogue's picture has been replaced.
class TextureCache {
 public:
  // With `let_go`, the catalogue lets go of each picture's pixels once they are uploaded,
  // where it can make them again: the texture is then the only copy kept.
  // With `find_clear`, where each picture is clear is worked out as it is uploaded.
  explicit TextureCache(SDL_Renderer* renderer, bool let_go = false, bool find_clear = false)
      : renderer_(renderer), let_go_(let_go), find_clear_(find_clear) {}

  // The texture for a catalogue name, or nullptr (logged once per name) when the catalogue
  // has no such picture or the upload failed.
  SDL_Texture* get(std::string_view name);
  // Where the picture behind a texture got is clear, for a cache that keeps it (see
  // `find_clear`); nullptr otherwise.
  const OpaqueCells* cells(std::string_view name) const;
  // Which texels of that picture are clear, worked out the first time it is asked for, for a
  // cache that keeps where pictures are clear; nullptr otherwise.
  const ClearTexels* clear_texels(std::string_view name);
  // How many textures have been made so far.
  std::uint64_t uploads() const { return uploads_; }

 private:
  struct Entry {
    TextureHandle texture;
    std::uint64_t revision = 0;
    OpaqueCells cells;
    std::unique_ptr<ClearTexels> clear;
  };
  SDL_Texture* upload(std::string_view name, std::uint64_t revision);
  void report(std::string_view name, const std::string& text);

  SDL_Renderer* renderer_;
  bool let_go_;
  bool find_clear_;
  std::uint64_t uploads_ = 0;
  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
