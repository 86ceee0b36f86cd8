#pragma once
#include "platform/Color.h"

namespace content {

// The colours of the interface art, chosen together: deep navy and indigo behind everything,
// cool white glass and cards, four saturated button tints that all read on the dark ground.
struct UiColors {
  using Color = engine::Color;

  static constexpr Color kSkyTop = Color::hex(0x2c2b78);
  static constexpr Color kSkyMiddle = Color::hex(0x1c1f5c);
  static constexpr Color kSkyBottom = Color::hex(0x0b0f2e);
  static constexpr Color kSkyGlow = Color::hex(0x5a58c8);
  static constexpr Color kMenuTop = Color::hex(0x43308f);
  static constexpr Color kMenuMiddle = Color::hex(0x23216a);
  static constexpr Color kMenuBottom = Color::hex(0x0d1034);
  static constexpr Color kShadow = Color::hex(0x060820);

  static constexpr Color kCardTop = Color::hex(0xffffff);
  static constexpr Color kCardBottom = Color::hex(0xe6e9fa);
  static constexpr Color kCardEdge = Color::hex(0xc5cbef);

  // A button tint: the face's top and bottom, and the darker edge that gives it depth.
  struct Tint {
    const char* name;
    Color top, bottom, edge;
  };
  static constexpr Tint kButtonTints[] = {
      {"green", Color::hex(0x63e6a6), Color::hex(0x22b573), Color::hex(0x148456)},
      {"blue", Color::hex(0x6ab8ff), Color::hex(0x2f78ea), Color::hex(0x1d52ad)},
      {"orange", Color::hex(0xffc95c), Color::hex(0xf5911f), Color::hex(0xbf650b)},
      {"pink", Color::hex(0xff86a8), Color::hex(0xea4c79), Color::hex(0xae2d56)},
  };
  static constexpr Tint kTile = {"tile", Color::hex(0x8a90f5), Color::hex(0x5c60d8),
                                 Color::hex(0x3b3ea3)};
};

}  // namespace content
