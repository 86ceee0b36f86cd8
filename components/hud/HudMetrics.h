#pragma once

namespace components {

// The measures of the heads-up display's bars that its components keep clear of, in reference
// pixels; the builder fills them from the display's look.
struct HudMetrics {
  float barHeight = 0;
  // The strip kept free along the bottom edge for the banner advertisement.
  float bannerRoom = 0;
  // Space between a bar and the screen edge it sits on, and beside a bar's outer buttons.
  float edge = 0;
};

}  // namespace components
