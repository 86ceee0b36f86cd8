#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl_draw/TextLayout.h"

using engine::TextAlign;
using engine::TextLayout;
using engine::TextLine;
using engine::Vec2;

namespace {

// Ten pixels a character, so widths are easy to read.
float measure(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

TEST(TextLayout, BreaksAtLineBreaksAndAtTheSpacesThatKeepLinesInTheBox) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  // A wrap of 0 turns wrapping off. At 50, "ab cd" fits exactly and stays whole; a word wider than
  // the box is not cut. The space at a break is dropped, but a second one before it stays, as in
  // "one ".
  const Case cases[] = {
      {" LEVEL\n 12", 0, {" LEVEL", " 12"}},
      {"ab cd ef", 50, {"ab cd", "ef"}},
      {"ab cd ef", 0, {"ab cd ef"}},
      {"abcdefgh ij", 30, {"abcdefgh", "ij"}},
      {"a\r\n\nb", 0, {"a", "", "b"}},
      {"one  two", 40, {"one ", "two"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = TextLayout::break_lines(c.text, c.wrap, measure);
    EXPECT_EQ(texts(lines), c.lines);
    for (const auto& l : lines) EXPECT_EQ(l.width, measure(l.text));
  }
}

TEST(TextLayout, PlacesTheBlockOfLinesByItsAlignment) {
  const std::vector<TextLine> lines{{"four", 40}, {"tw", 20}};
  const engine::ScreenRect box{10, 100, 100, 60};
  struct Case {
    TextAlign align;
    std::vector<Vec2> corners;
  };
  const Case cases[] = {
      {TextAlign::TopLeft, {{10, 100}, {10, 120}}},     {TextAlign::Center, {{40, 110}, {50, 130}}},
      {TextAlign::BottomRight, {{70, 120}, {90, 140}}}, {TextAlign::Left, {{10, 110}, {10, 130}}},
      {TextAlign::Bottom, {{40, 120}, {50, 140}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    EXPECT_EQ(TextLayout::place(lines, 20, box, c.align), c.corners);
  }
}

}  // namespace
