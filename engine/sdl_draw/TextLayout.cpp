/*
 * Turns a text into lines with measured widths, then into one corner for each line. The text is
 * cut at newlines first, and each paragraph is filled word by word; placing reuses the widths
 * stored then and measures nothing.
 */
#include "engine/sdl_draw/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

// place() reads the alignment as a row and a column of a 3 by 3 grid.
static_assert(static_cast<int>(TextAlign::TopLeft) == 0 &&
              static_cast<int>(TextAlign::Center) == 4 &&
              static_cast<int>(TextAlign::BottomRight) == 8);

void break_paragraph(std::string_view para, float wrap_width, const TextLayout::Measure& measure,
                     std::vector<TextLine>& out) {
  if (wrap_width <= 0) {
    out.push_back({std::string(para), measure(para)});
    return;
  }
  std::string line;
  float line_width = measure("");
  bool started = false;
  std::size_t pos = 0;
  while (true) {
    const std::size_t space = para.find(' ', pos);
    // Two spaces in a row give an empty word between them, which puts the second space back when
    // joined on: "a" becomes "a ", then "a  b".
    const std::string_view word =
        para.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
    std::string candidate = started ? line + " " + std::string(word) : std::string(word);
    const float w = measure(candidate);
    // The first word is taken whatever its width, so no empty line precedes a word that is too
    // wide. With 10 pixels a character and a wrap of 50, "aa bb" measures 50 and stays; adding
    // "cc" gives 80, so "cc" opens the next line.
    if (!started || w <= wrap_width) {
      line = std::move(candidate);
      line_width = w;
    } else {
      out.push_back({std::move(line), line_width});
      line = std::string(word);
      line_width = measure(line);
    }
    started = true;
    if (space == std::string_view::npos) break;
    pos = space + 1;
  }
  out.push_back({std::move(line), line_width});
}

}  // namespace

std::vector<TextLine> TextLayout::break_lines(std::string_view text, float wrap_width,
                                              const Measure& measure) {
  std::vector<TextLine> out;
  std::size_t pos = 0;
  // An empty text still gives one empty line, and a newline at the end gives a last empty one.
  while (true) {
    const std::size_t nl = text.find('\n', pos);
    std::string_view para =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    break_paragraph(para, wrap_width, measure, out);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return out;
}

std::vector<Vec2> TextLayout::place(const std::vector<TextLine>& lines, float line_height,
                                    const ScreenRect& box, TextAlign align) {
  const int column = static_cast<int>(align) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(align) / 3;     // 0 top, 1 middle, 2 bottom
  const float block = line_height * static_cast<float>(lines.size());
  float y = box.y;
  // Two lines of 20 in a box 100 high start 30 down. A block taller than the box gives a negative
  // offset and sticks out equally above and below.
  if (row == 1) y += (box.h - block) * 0.5f;
  if (row == 2) y += box.h - block;
  std::vector<Vec2> out;
  for (const TextLine& l : lines) {
    float x = box.x;
    if (column == 1) x += (box.w - l.width) * 0.5f;
    if (column == 2) x += box.w - l.width;
    // Only the result is rounded; y keeps its fraction, so rounding errors do not add up from line
    // to line.
    out.push_back({std::round(x), std::round(y)});
    y += line_height;
  }
  return out;
}

}  // namespace engine
