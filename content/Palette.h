#pragma once
#include <span>
#include <string_view>

#include "platform/Color.h"

// The colours of the liquid bands: colour id n of a level file is drawn with colour n. They
// were chosen to stay apart from each other for the common colour-vision deficiencies and to
// stand out from the board's dark navy background.
class Palette {
 public:
  // How many colour ids a level file may use: 0 to Count() - 1.
  static int Count();
  // Colour id `id`; throws std::out_of_range outside 0 to Count() - 1.
  static engine::Color ColorOf(int id);
  // A short name for colour id `id`, for tools and messages ("teal").
  static std::string_view NameOf(int id);
  // Every colour in id order, as a band template's palette.
  static std::span<const engine::Color> Colors();

  // The background gradient the colours were checked against, top and bottom.
  static engine::Color BackgroundTop();
  static engine::Color BackgroundBottom();
};
