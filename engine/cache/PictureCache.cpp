#include "engine/cache/PictureCache.h"

#include <cstdint>
#include <memory>

#include "engine/cache/ByteReader.h"
#include "engine/cache/ByteWriter.h"
#include "engine/cache/CacheFile.h"
#include "engine/cache/MappedFile.h"

namespace engine {
namespace {

// Far beyond any picture we paint; a larger side can only come from a damaged record.
constexpr std::int32_t kLargestSide = 8192;

// A record's size and placing, with `in` left on its pixels; nothing when it is damaged.
std::optional<PictureCache::Unread> header(const CacheFile::View& record, ByteReader& in) {
  PictureCache::Unread p;
  p.name = record.name;
  std::int32_t width = 0, height = 0, slice = 0;
  if (!in.value(width) || !in.value(height) || !in.value(p.pivot.x) || !in.value(p.pivot.y) ||
      !in.value(p.pixels_per_unit) || !in.value(slice))
    return std::nullopt;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  if (in.left() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return std::nullopt;
  p.width = width;
  p.height = height;
  p.slice = slice;
  return p;
}

Image pixels(int width, int height, const std::uint8_t* at) {
  Image image;
  image.width = width;
  image.height = height;
  // Copied straight in: a picture made blank first would be cleared only to be overwritten.
  image.rgba.assign(at,
                    at + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return image;
}

}  // namespace

std::optional<std::vector<PictureCache::Unread>> PictureCache::index(
    const std::filesystem::path& file, std::string_view key) {
  const auto mapped = std::make_shared<const MappedFile>(file);
  std::vector<Unread> pictures;
  if (!CacheFile::visit(*mapped, key, [&](const CacheFile::View& record) {
        ByteReader in(record.bytes, record.size);
        auto p = header(record, in);
        if (!p) return false;
        p->pixels = [mapped, w = p->width, h = p->height, at = in.here()] {
          Image image = pixels(w, h, at);
          // The copy is the one kept, so the file's pages need not stay in our memory.
          mapped->forget(at, image.rgba.size());
          return image;
        };
        pictures.push_back(std::move(*p));
        return true;
      }))
    return std::nullopt;
  mapped->forget();
  return pictures;
}

bool PictureCache::save(const std::filesystem::path& file, std::string_view key,
                        const std::vector<Picture>& pictures) {
  std::vector<CacheFile::Record> records;
  records.reserve(pictures.size());
  for (const Picture& p : pictures) {
    ByteWriter out;
    out.value(static_cast<std::int32_t>(p.image.width));
    out.value(static_cast<std::int32_t>(p.image.height));
    out.value(p.pivot.x);
    out.value(p.pivot.y);
    out.value(p.pixels_per_unit);
    out.value(static_cast<std::int32_t>(p.slice));
    out.bytes(p.image.rgba.data(), p.image.rgba.size());
    records.push_back({p.name, std::move(out.data())});
  }
  return CacheFile::save(file, key, records);
}

}  // namespace engine
