/*
 * Colours a liquid band and lays out its two sprites for the band's height. Setting the height and
 * setting the bottom flag both end in the same layout code, which reads the stored flag, so the
 * two can be set in either order.
 */
#include "newscrepts/Bottle_Liquid.h"

#include <string>

#include "base/Errors.h"
#include "platform/Entity.h"
#include "platform/Transform.h"

void Bottle_Liquid::GId(std::int32_t n) {
  if (n < 0 || static_cast<std::size_t>(n) >= GColors.size())
    throw engine::IndexOutOfRange("colour id " + std::to_string(n) + " is outside the palette of " +
                                  std::to_string(GColors.size()) + " colours");
  LiquidId = n;
  const engine::Color colour = GColors[static_cast<std::size_t>(n)];
  Liquidrenderer->set_color(colour);
  BottomRenderer->set_color(colour);
}

void Bottle_Liquid::IsBottomLiquid(bool b) {
  isBLiquid = b;
  // Lays the band out again at its stored height, because the flag decides whether the foot shows.
  _Value(val);
}

void Bottle_Liquid::_Value(float v) {
  engine::Transform& body = Liquidrenderer->transform();
  const engine::Vec3 at = body.local_position();
  const engine::Vec3 scale = body.local_scale();
  // Compared in double on purpose: the float nearest 0.9 lies just below 0.9, so a band of
  // exactly 0.9f stays without its foot.
  if (isBLiquid && static_cast<double>(v) > 0.9) {
    BottomRenderer->entity().set_active(true);
    body.set_local_position({at.x, BTMRendererSize, at.z});
    // The foot's height comes off the body, so the top edge stays put: with UnitSize 1, v 2 and a
    // foot of 0.25, the body starts at 0.25 with a y scale of 1.75.
    body.set_local_scale({scale.x, UnitSize * v - BTMRendererSize, scale.z});
  } else {
    BottomRenderer->entity().set_active(false);
    body.set_local_position({0, 0, 0});
    body.set_local_scale({scale.x, UnitSize * v, scale.z});
  }
  val = v;
}
