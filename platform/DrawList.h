#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/Vec2.h"

namespace engine {

// A rectangle on the screen in pixels, origin at the top-left corner, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool operator==(const ScreenRect&) const = default;
};

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// A textured quadrilateral in screen pixels. The corners map to the texture region's
// top-left, top-right, bottom-right and bottom-left, so any rotation or scale is possible.
struct QuadCommand {
  std::string texture;  // a name of the texture catalogue; empty draws the colour alone
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // region in normalised texture coordinates
  Vec2 corners[4];
  Color color;  // multiplies the texture
  std::optional<ScreenRect> clip;
  bool operator==(const QuadCommand&) const = default;
};

// A run of text laid out by the backend inside `box`.
struct TextCommand {
  std::string text;  // may hold line breaks
  float size_px = 32;
  Color color;
  ScreenRect box;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  bool bold = false;
  // Smaller letters where the text would overflow `box` at `size_px`.
  bool shrink = false;
  std::optional<ScreenRect> clip;
  bool operator==(const TextCommand&) const = default;
};

// One corner of a triangle: screen pixels, a colour that multiplies the texture, and the
// texture point in normalised coordinates.
struct DrawVertex {
  Vec2 at;
  Color color;
  Vec2 uv;
  bool operator==(const DrawVertex&) const = default;
};

// Triangles in screen pixels, three vertices each: for outlines a quad cannot follow, such as
// liquid cut by a level surface inside a tilted glass.
struct TrianglesCommand {
  std::string texture;  // a name of the texture catalogue; empty draws the colours alone
  std::vector<DrawVertex> vertices;
  std::optional<ScreenRect> clip;
  bool operator==(const TrianglesCommand&) const = default;
};

using DrawCommand = std::variant<QuadCommand, TextCommand, TrianglesCommand>;

// What one frame shows, back to front. World sprites come first, then the user interface.
struct DrawList {
  Color background = Color::black();
  std::vector<DrawCommand> commands;

  void add(QuadCommand q) { commands.emplace_back(std::move(q)); }
  void add(TextCommand t) { commands.emplace_back(std::move(t)); }
  void add(TrianglesCommand t) { commands.emplace_back(std::move(t)); }
  void clear() { commands.clear(); }
  bool operator==(const DrawList&) const = default;
};

// A system that adds to the frame's draw list. The renderer asks every such system of the
// world in order of `draw_order()`, lowest first.
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual int draw_order() const = 0;
  virtual void draw(class World& world, DrawList& out) = 0;
};

}  // namespace engine
