#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Vec2.h"

namespace engine {

struct TextLine {
  std::string text;
  float width = 0;
};

// Breaking a text into lines and placing them in a box; the measuring is left to the caller
// so this stays free of any font library.
class TextLayout {
 public:
  using Measure = std::function<float(std::string_view)>;

  // Splits at line breaks and, when `wrap_width` is positive, at the spaces that keep each
  // line within it (a word wider than the box stays whole). Spaces other than the one a line
  // breaks at are kept, so a leading space still shifts a centred line.
  static std::vector<TextLine> break_lines(std::string_view text, float wrap_width,
                                           const Measure& measure);
  // The top-left corner of each line inside `box`, lines `line_height` apart, on whole pixels.
  static std::vector<Vec2> place(const std::vector<TextLine>& lines, float line_height,
                                 const ScreenRect& box, TextAlign align);
};

}  // namespace engine
