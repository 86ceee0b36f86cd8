#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Vec2.h"

namespace engine {

// Every picture the game can draw, by name. Content registers its art here at start-up; a
// sprite, a renderer or a draw command names a texture and the backends upload it the first
// time it is drawn (and again after it has been replaced).
class TextureCatalogue {
 public:
  // Registers `image` under `name`, replacing a picture of that name, and returns the sprite
  // covering all of it with that pivot and scale. An empty name, an empty picture or one
  // whose pixel buffer does not match its size raises GameError naming the texture.
  static Sprite add(std::string name, Image image, Vec2 pivot = {0.5f, 0.5f},
                    float pixels_per_unit = 100.0f, int slice = 0);
  // Registers a picture of that size that `make` paints when it is first asked for, as
  // can_remake() does for one painted now. A size below 1 or no `make` raises GameError.
  static Sprite add_unpainted(std::string name, int width, int height, std::function<Image()> make,
                              Vec2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100.0f,
                              int slice = 0);
  // The sprite registered with the picture; an unknown name raises KeyNotFound naming it.
  static Sprite sprite(std::string_view name);
  // A sprite of part of a texture; a region outside the picture raises IndexOutOfRange.
  static Sprite sprite(std::string_view name, SpriteRegion region, Vec2 pivot,
                       float pixels_per_unit);
  static bool contains(std::string_view name);
  // The picture under `name`, made again first when its pixels were let go; nullptr when the
  // name is unknown or the picture cannot be made again. Valid until the name is replaced,
  // removed or let go.
  static const Image* image(std::string_view name);
  // Says how to make the picture under `name` again, so its pixels may be let go once a
  // backend holds its own copy. The remade picture must be the one registered.
  static void can_remake(std::string_view name, std::function<Image()> remake);
  // Lets go of the pixels under `name` when they can be made again; otherwise keeps them.
  static void let_go(std::string_view name);
  // A number that changes whenever the picture under `name` is replaced; 0 when unknown.
  static std::uint64_t revision(std::string_view name);
  // Every registered name, sorted.
  static std::vector<std::string> names();
  static void remove(std::string_view name);
  static void clear();

 private:
  static Sprite keep(std::string name, Image image, int width, int height, Vec2 pivot,
                     float pixels_per_unit, int slice, std::function<Image()> remake);
};

}  // namespace engine
