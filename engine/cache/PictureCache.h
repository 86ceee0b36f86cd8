#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "platform/Vec2.h"

namespace engine {

// Painted pictures kept in a CacheFile, one record each.
class PictureCache {
 public:
  // One picture with what a sprite needs besides its pixels.
  struct Picture {
    std::string name;
    Image image;
    Vec2 pivot{0.5f, 0.5f};
    float pixels_per_unit = 100.0f;
    int slice = 0;
  };

  // The pictures in `file` when it holds exactly what `key` made, each whole; nothing
  // otherwise.
  static std::optional<std::vector<Picture>> load(const std::filesystem::path& file,
                                                  std::string_view key);
  // False when the file could not be written.
  static bool save(const std::filesystem::path& file, std::string_view key,
                   const std::vector<Picture>& pictures);
};

}  // namespace engine
