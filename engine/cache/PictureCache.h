#pragma once
#include <filesystem>
#include <functional>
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

  // A picture in the cache, its pixels read only when asked for.
  struct Unread {
    std::string name;
    int width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixels_per_unit = 100.0f;
    int slice = 0;
    // Reads the pixels; the file stays mapped while any of these is kept.
    std::function<Image()> pixels;
  };

  // The pictures in `file` when it holds exactly what `key` made, each whole; nothing
  // otherwise. No pixels are copied until asked for, and what checking the file read is
  // dropped from memory again.
  static std::optional<std::vector<Unread>> index(const std::filesystem::path& file,
                                                  std::string_view key);
  // False when the file could not be written.
  static bool save(const std::filesystem::path& file, std::string_view key,
                   const std::vector<Picture>& pictures);
};

}  // namespace engine
