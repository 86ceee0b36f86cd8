#include "engine/cache/PictureCache.h"

#include <cstdint>

#include "engine/cache/ByteReader.h"
#include "engine/cache/ByteWriter.h"
#include "engine/cache/CacheFile.h"

namespace engine {
namespace {

// Far beyond any picture we paint; a larger side can only come from a damaged record.
constexpr std::int32_t kLargestSide = 8192;

std::optional<PictureCache::Picture> decode(CacheFile::Record& record) {
  PictureCache::Picture p;
  p.name = std::move(record.name);
  ByteReader in(record.bytes.data(), record.bytes.size());
  std::int32_t width = 0, height = 0, slice = 0;
  if (!in.value(width) || !in.value(height) || !in.value(p.pivot.x) || !in.value(p.pivot.y) ||
      !in.value(p.pixels_per_unit) || !in.value(slice))
    return std::nullopt;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  p.slice = slice;
  p.image = Image(width, height);
  if (in.left() != p.image.rgba.size() || !in.bytes(p.image.rgba.data(), p.image.rgba.size()))
    return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::vector<PictureCache::Picture>> PictureCache::load(
    const std::filesystem::path& file, std::string_view key) {
  auto records = CacheFile::load(file, key);
  if (!records) return std::nullopt;
  std::vector<Picture> pictures;
  pictures.reserve(records->size());
  for (CacheFile::Record& r : *records) {
    auto p = decode(r);
    if (!p) return std::nullopt;
    pictures.push_back(std::move(*p));
  }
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
