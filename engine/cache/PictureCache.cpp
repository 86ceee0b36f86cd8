#include "engine/cache/PictureCache.h"

#include <cstdint>

#include "engine/cache/ByteReader.h"
#include "engine/cache/ByteWriter.h"
#include "engine/cache/CacheFile.h"

namespace engine {
namespace {

// Far beyond any picture we paint; a larger side can only come from a damaged record.
constexpr std::int32_t kLargestSide = 8192;

std::optional<PictureCache::Picture> decode(const CacheFile::View& record) {
  PictureCache::Picture p;
  p.name = record.name;
  ByteReader in(record.bytes, record.size);
  std::int32_t width = 0, height = 0, slice = 0;
  if (!in.value(width) || !in.value(height) || !in.value(p.pivot.x) || !in.value(p.pivot.y) ||
      !in.value(p.pixels_per_unit) || !in.value(slice))
    return std::nullopt;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  if (in.left() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return std::nullopt;
  p.slice = slice;
  p.image.width = width;
  p.image.height = height;
  // Copied straight in: a picture made blank first would be cleared only to be overwritten.
  p.image.rgba.assign(in.here(), in.here() + in.left());
  return p;
}

}  // namespace

std::optional<std::vector<PictureCache::Picture>> PictureCache::load(
    const std::filesystem::path& file, std::string_view key) {
  std::vector<Picture> pictures;
  if (!CacheFile::visit(file, key, [&pictures](const CacheFile::View& record) {
        auto p = decode(record);
        if (p) pictures.push_back(std::move(*p));
        return p.has_value();
      }))
    return std::nullopt;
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
