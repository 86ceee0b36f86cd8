#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Vec2.h"

namespace engine {

// Draws a sprite at its entity's transform (position, rotation about the sprite's pivot,
// any scale, through the parent chain). Sprites draw by sorting layer, then by order within
// the layer, then in the order the renderers were made.
class SpriteRenderer final : public Component {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(Sprite sprite, Color color = Color::white());

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // Multiplies the texture; alpha 0 hides the sprite.
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }

  const std::string& sorting_layer() const { return layer_; }
  // Moves the sprite to a named layer; an unknown name is logged with the known ones and
  // the sprite keeps its layer.
  void set_sorting_layer(std::string_view name);
  // The layer's position from the back ("Default" is 0).
  int sorting_rank() const { return rank_; }
  int order_in_layer() const { return order_; }
  void set_order_in_layer(int order) { order_ = order; }

  // Mirrors the picture within the sprite's rectangle (the rectangle itself stays put).
  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool on) { flip_x_ = on; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool on) { flip_y_ = on; }

  // The sprite's own rectangle around its origin, in its units, ignoring the transform.
  Bounds local_bounds() const { return sprite_.local_bounds(); }
  // The axis-aligned world box around the sprite as it is drawn now.
  Bounds bounds() const;
  // The sprite's corners in world space: top-left, top-right, bottom-right, bottom-left of
  // the picture (before flipping).
  std::array<Vec2, 4> world_corners() const;

  // Breaks ties of layer and order: renderers made earlier draw first.
  std::uint64_t serial() const { return serial_; }

  // True when `a` draws beneath `b`.
  static bool draws_before(const SpriteRenderer& a, const SpriteRenderer& b);

 private:
  Sprite sprite_;
  Color color_ = Color::white();
  std::string layer_ = "Default";
  int rank_ = 0;
  int order_ = 0;
  bool flip_x_ = false;
  bool flip_y_ = false;
  std::uint64_t serial_;
};

}  // namespace engine
