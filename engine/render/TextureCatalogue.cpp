/*
 * Keeps every texture by name, together with the sprite that covers the whole of it. Both ways of
 * adding check their input and end in keep, which stores the entry under a fresh revision. Pixels
 * may be absent: an entry that can be remade gives them up in let_go and gets them back the next
 * time image is called. Sizes live in the sprite, so sprites can be cut while the pixels are away.
 */
#include "platform/TextureCatalogue.h"

#include <map>

#include "base/Errors.h"
#include "platform/Log.h"

namespace engine {
namespace {

struct Entry {
  Image image;
  Sprite sprite;
  std::uint64_t revision = 0;
  // Empty when the pixels cannot be made again; let_go then leaves them in place.
  std::function<Image()> remake;
};

// The transparent comparison lets a string_view be looked up without building a string. Map
// entries stay put as others are added, so references to them hold until their own entry is
// erased.
std::map<std::string, Entry, std::less<>>& entries() {
  static std::map<std::string, Entry, std::less<>> e;
  return e;
}

// Numbers are not reused, even after clear, so a name added again shows a new revision. Counting
// starts at 1, which leaves 0 to mean an unknown name.
std::uint64_t next_revision() {
  static std::uint64_t r = 0;
  return ++r;
}

const Entry& entry(std::string_view name) {
  const auto it = entries().find(name);
  if (it == entries().end())
    throw KeyNotFound("No texture is named \"" + std::string(name) + "\" in the catalogue");
  return it->second;
}

std::string texture_named(std::string_view name) { return "Texture \"" + std::string(name) + "\""; }

}  // namespace

Sprite TextureCatalogue::add(std::string name, Image image, Vec2 pivot, float pixels_per_unit,
                             int slice) {
  if (name.empty()) throw GameError("A texture needs a name");
  if (image.empty())
    throw GameError(texture_named(name) + " has no pixels (" + std::to_string(image.width) + "x" +
                    std::to_string(image.height) + ")");
  // Four bytes a pixel: 64x32 needs 8192. The cast comes first so that the product is worked out
  // in size_t and not in int.
  if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    throw GameError(texture_named(name) + " holds " + std::to_string(image.rgba.size()) +
                    " bytes, not 4 for each of its " + std::to_string(image.width) + "x" +
                    std::to_string(image.height) + " pixels");
  // Read before the call, since the image is moved from within the same argument list.
  const int width = image.width, height = image.height;
  return keep(std::move(name), std::move(image), width, height, pivot, pixels_per_unit, slice, {});
}

Sprite TextureCatalogue::add_unpainted(std::string name, int width, int height,
                                       std::function<Image()> make, Vec2 pivot,
                                       float pixels_per_unit, int slice) {
  if (name.empty()) throw GameError("A texture needs a name");
  if (width <= 0 || height <= 0 || !make)
    throw GameError(texture_named(name) + " cannot be made later (" + std::to_string(width) + "x" +
                    std::to_string(height) + (make ? ")" : ", nothing to make it)"));
  return keep(std::move(name), Image(), width, height, pivot, pixels_per_unit, slice,
              std::move(make));
}

Sprite TextureCatalogue::keep(std::string name, Image image, int width, int height, Vec2 pivot,
                              float pixels_per_unit, int slice, std::function<Image()> remake) {
  // Written as a negation so that NaN is refused as well as zero and negatives.
  if (!(pixels_per_unit > 0))
    throw GameError(texture_named(name) + " needs a positive number of pixels per unit");
  Sprite s;
  s.texture = name;
  s.region = {0, 0, width, height};
  s.texture_width = width;
  s.texture_height = height;
  s.pivot = pivot;
  s.pixels_per_unit = pixels_per_unit;
  s.slice = slice;
  // A name already in use has its whole entry replaced, pixels and remake included. Sprites handed
  // out earlier are copies and keep the old size.
  entries()[std::move(name)] = Entry{std::move(image), s, next_revision(), std::move(remake)};
  return s;
}

Sprite TextureCatalogue::sprite(std::string_view name) { return entry(name).sprite; }

Sprite TextureCatalogue::sprite(std::string_view name, SpriteRegion region, Vec2 pivot,
                                float pixels_per_unit) {
  const Entry& e = entry(name);
  // The sprite keeps the size, which holds while the pixels are let go.
  const int width = e.sprite.texture_width, height = e.sprite.texture_height;
  // The far edge may touch the texture's but not pass it: in a width of 64, x 54 with w 10 fits
  // and x 55 does not.
  if (region.x < 0 || region.y < 0 || region.w <= 0 || region.h <= 0 ||
      region.x + region.w > width || region.y + region.h > height)
    throw IndexOutOfRange("Region " + std::to_string(region.w) + "x" + std::to_string(region.h) +
                          " at " + std::to_string(region.x) + "," + std::to_string(region.y) +
                          " lies outside " + texture_named(name) + " (" + std::to_string(width) +
                          "x" + std::to_string(height) + ")");
  // Starting from the whole sprite carries over the texture's name and size, which
  // texture_coordinates needs.
  Sprite s = e.sprite;
  s.region = region;
  s.pivot = pivot;
  s.pixels_per_unit = pixels_per_unit;
  // The slice was given for the whole picture, so a cut-out does not inherit it.
  s.slice = 0;
  return s;
}

bool TextureCatalogue::contains(std::string_view name) { return entries().contains(name); }

const Image* TextureCatalogue::image(std::string_view name) {
  const auto it = entries().find(name);
  if (it == entries().end()) return nullptr;
  Entry& e = it->second;
  // Pixels are made on demand. remake runs while e refers into the map, so it must not remove this
  // entry.
  if (e.image.empty() && e.remake) {
    Image again = e.remake();
    // Regions and texture coordinates already handed out rest on the recorded size, so a picture
    // of another size is refused. The entry stays without pixels and the next call tries again.
    if (again.width != e.sprite.texture_width || again.height != e.sprite.texture_height ||
        again.rgba.size() != static_cast<std::size_t>(again.width) * again.height * 4) {
      Log::error(texture_named(name) + " could not be made again as it was (" +
                 std::to_string(again.width) + "x" + std::to_string(again.height) + ", not " +
                 std::to_string(e.sprite.texture_width) + "x" +
                 std::to_string(e.sprite.texture_height) + ")");
      return nullptr;
    }
    // The revision stays the same, as this stands for the same picture.
    e.image = std::move(again);
  }
  // The pointer looks into the entry: remove and clear end its life, and let_go empties the image
  // behind it.
  return e.image.empty() ? nullptr : &e.image;
}

void TextureCatalogue::can_remake(std::string_view name, std::function<Image()> remake) {
  if (const auto it = entries().find(name); it != entries().end())
    it->second.remake = std::move(remake);
}

void TextureCatalogue::let_go(std::string_view name) {
  // Without a way to make them again the pixels are the only copy, so they stay.
  if (const auto it = entries().find(name); it != entries().end() && it->second.remake)
    it->second.image = Image();
}

std::uint64_t TextureCatalogue::revision(std::string_view name) {
  const auto it = entries().find(name);
  return it == entries().end() ? 0 : it->second.revision;
}

std::vector<std::string> TextureCatalogue::names() {
  std::vector<std::string> out;
  // The map is sorted, so the names come out in order.
  for (const auto& [name, e] : entries()) out.push_back(name);
  return out;
}

void TextureCatalogue::remove(std::string_view name) {
  if (const auto it = entries().find(name); it != entries().end()) entries().erase(it);
}

void TextureCatalogue::clear() { entries().clear(); }

}  // namespace engine
