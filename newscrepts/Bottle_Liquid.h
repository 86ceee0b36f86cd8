#pragma once
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

// One band of liquid in a bottle: a colour id, a height in units, and the two sprites that
// draw it. Its origin is its lower edge, so it sits on the band beneath and grows upward.
class Bottle_Liquid : public engine::Component {
 public:
  // Settings of the band template.
  // The body, stretched in y to the band's height; its sprite's pivot is on its lower edge.
  engine::Ref<engine::SpriteRenderer> Liquidrenderer;
  // The rounded foot that only a bottle's lowest band shows.
  engine::Ref<engine::SpriteRenderer> BottomRenderer;
  // Height of the foot, in the band's local units.
  float BTMRendererSize = 0;
  // Local height of one liquid unit.
  float UnitSize = 1;
  // Colour id n draws with element n.
  std::vector<engine::Color> GColors;

  std::int32_t GId() const { return LiquidId; }
  // Colours the body and the foot with GColors[n]; an id outside the palette raises
  // IndexOutOfRange naming it, and the band keeps its colour.
  void GId(std::int32_t n);
  engine::Ref<engine::SpriteRenderer> Renderer() const { return Liquidrenderer; }
  bool IsBottomLiquid() const { return isBLiquid; }
  void IsBottomLiquid(bool b);
  float _Value() const { return val; }
  // Stores the height and lays the sprites out for it: the lowest band stands on its foot
  // once it holds more than 0.9 of a unit.
  void _Value(float v);
  // The band's local height: val x UnitSize.
  float Size() const { return val * UnitSize; }

 private:
  std::int32_t LiquidId = 0;
  float val = 0;
  bool isBLiquid = false;
};
