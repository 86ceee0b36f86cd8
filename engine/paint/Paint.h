#pragma once
#include <vector>

#include "platform/Color.h"
#include "platform/Vec2.h"

namespace engine {

// What a shape is filled with: one colour or a gradient, sampled per pixel. Colours are
// straight (not premultiplied); positions are picture pixels.
class Paint {
 public:
  struct Stop {
    float at;  // 0 at the gradient's start, 1 at its end
    Color color;
  };

  static Paint solid(Color color);
  // Changes from `from` to `to` along the line between them; constant beyond both ends.
  static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Paint linear(Vec2 from, Vec2 to, Color start, Color end);
  // Changes from the centre outward; constant beyond the radius.
  static Paint radial(Vec2 centre, float radius, std::vector<Stop> stops);
  static Paint radial(Vec2 centre, float radius, Color inner, Color outer);

  Color at(Vec2 p) const;
  // Whether every point has the same colour, which painting then looks up only once.
  bool uniform() const { return kind_ == Kind::Solid; }

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint(Kind kind, Vec2 a, Vec2 b, float radius, std::vector<Stop> stops);
  Color along(float t) const;

  Kind kind_;
  Vec2 a_, b_;
  float radius_;
  std::vector<Stop> stops_;
};

}  // namespace engine
