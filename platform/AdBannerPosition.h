#pragma once

namespace engine {

// Where a banner sits on the screen. The game only ever puts its banner at the bottom edge,
// centred, so that is the one place offered.
enum class AdBannerPosition { BottomCentre };

}  // namespace engine
