#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace engine {

// Draws triangles given in its entity's local frame, so they follow the entity's position,
// rotation and scale like a sprite does. It sorts among sprites by sorting layer, order
// within the layer and the order the drawables were made. Its owner rewrites the corners
// whenever the outline changes.
class FilledShape final : public Component {
 public:
  struct Corner {
    Vec2 at;  // local units
    Color color;
    Vec2 uv;  // normalised texture coordinates
  };

  FilledShape();

  // A name of the texture catalogue; empty draws the colours alone.
  std::string texture;
  // Three a triangle.
  std::vector<Corner> corners;

  const std::string& sorting_layer() const { return layer_; }
  // Moves the shape to a named layer; an unknown name is logged with the known ones and the
  // shape keeps its layer.
  void set_sorting_layer(std::string_view name);
  int sorting_rank() const { return rank_; }
  int order_in_layer() const { return order_; }
  void set_order_in_layer(int order) { order_ = order; }
  std::uint64_t serial() const { return serial_; }

 private:
  std::string layer_ = "Default";
  int rank_ = 0;
  int order_ = 0;
  std::uint64_t serial_;
};

}  // namespace engine
