#pragma once
#include "platform/Color.h"

// Helpers on colours.
class ColorExtensions {
 public:
  // The same colour with its alpha replaced by `a1`.
  static engine::Color WithAlpha(engine::Color color1, float a1);
};
