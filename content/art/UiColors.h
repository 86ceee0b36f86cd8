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

  // A button tint: the face's top and bottom, the darker edge that gives it depth, and the
  // colour of a label printed on the face.
  struct Tint {
    const char* name;
    Color top, bottom, edge;
    Color label;
  };
  // Labels read at 4.5:1 or better against every part of the face they sit on, gloss
  // included: the light green and orange carry dark ink, the deeper blue and pink white.
  static constexpr Color kInk = Color::hex(0x0b0f2e);
  static constexpr Tint kButtonTints[] = {
      {"green", Color::hex(0x63e6a6), Color::hex(0x22b573), Color::hex(0x148456), kInk},
      {"blue", Color::hex(0x3060c4), Color::hex(0x1d449c), Color::hex(0x132f70), Color::white()},
      {"orange", Color::hex(0xffc95c), Color::hex(0xf5911f), Color::hex(0xbf650b), kInk},
      {"pink", Color::hex(0xbb3260), Color::hex(0x961c45), Color::hex(0x6a1030), Color::white()},
  };
  static constexpr Tint kTile = {"tile", Color::hex(0x5357c6), Color::hex(0x3538a0),
                                 Color::hex(0x23256e), Color::white()};
};

}  // namespace content
