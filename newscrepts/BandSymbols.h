#pragma once
#include <vector>

#include "newscrepts/Bottle_Liquid.h"
#include "platform/Color.h"
#include "platform/FilledShape.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

// The marks that tell the colours apart without colour: one shape per colour id in the
// middle of every whole unit of a band, inked dark on light liquid and light on dark. They
// stand where the units are in an upright glass, so they fade out as the glass tilts and the
// liquid runs away from them.
struct BandSymbols {
  // Writes the marks of `bands`, bottom band first, into `shape`: one quad per unit, each
  // showing the cell of its colour id in `atlas` (one cell per colour, side by side).
  // `tilt` is how far the glass is turned from upright, in degrees.
  static void Lay(engine::FilledShape& shape, const engine::Sprite& atlas,
                  const std::vector<engine::Ref<Bottle_Liquid>>& bands, float tilt);
  // The ink that stands out on a band of colour `band`.
  static engine::Color InkFor(engine::Color band);
};
