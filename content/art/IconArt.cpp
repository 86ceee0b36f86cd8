/*
 * Builds button symbols by joining and cutting shapes on a 96-pixel grid, then passes the finished
 * outline to one helper that paints shadow and glyph and wraps the picture as a sprite.
 * Coordinates are picture pixels with y counting downward, while angles run counter-clockwise as
 * seen. A cut affects just what has been joined so far, so a hole comes after the parts it passes
 * through. No state is kept between calls.
 */
#include "content/art/IconArt.h"

#include <cmath>
#include <numbers>

#include "engine/paint/Canvas.h"

namespace content {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kPpu = 128.0f;
constexpr int kSize = 96;
constexpr float kStroke = 6.0f;  // half the width of every line, so the set matches

SpriteArt icon(const Shape& glyph) {
  Canvas canvas(kSize, kSize);
  // The shadow goes first so the white glyph covers it; moved 3 pixels down, it shows mostly
  // below. A glyph must leave room there for the shift and the blur, or the shadow is cut off at
  // the picture's edge.
  canvas.soft_fill(glyph.moved({0, 3}), Paint::solid(Color(0, 0, 0.05f, 1)), 3.5f, 0.3f);
  canvas.fill(glyph, Paint::solid(Color::white()));
  return {canvas.to_image(), 0.5f, 0.5f, kPpu, 0};
}

// A rounded triangle whose tip is `length` ahead of `base` along the angle `deg`.
Shape arrowhead(Vec2 base, float deg, float length, float half_width) {
  const float a = deg * std::numbers::pi_v<float> / 180.0f;
  // The sine is negated since y grows downward: 90 degrees gives (0, -1), which is up on the
  // picture.
  const Vec2 ahead(std::cos(a), -std::sin(a));
  const Vec2 side(-ahead.y, ahead.x);
  constexpr float kRound = 2.5f;
  // Corners are placed 2.5 short and grown back, so rounding doesn't change the reach: a length of
  // 19 puts the corner at 16.5 and the tip at 19. The base also grows 2.5 backward, into the line
  // it sits on.
  return Shape::polygon({base + ahead * (length - kRound), base + side * (half_width - kRound),
                         base - side * (half_width - kRound)})
      .grown(kRound);
}

Vec2 on_circle(Vec2 centre, float radius, float deg) {
  const float a = deg * std::numbers::pi_v<float> / 180.0f;
  return centre + Vec2(std::cos(a), -std::sin(a)) * radius;
}

Shape speaker() {
  constexpr float kRound = 3.0f;
  return Shape::polygon({{19, 39}, {30, 39}, {45, 25}, {45, 71}, {30, 57}, {19, 57}}).grown(kRound);
}

// The second note is the first moved 36 right and 8 up. The stems' tops, at 24 and 16, end inside
// the beam, which hides their round caps.
Shape note_pair() {
  const Shape heads = Shape::ellipse({31, 70}, 11, 8.5f)
                          .rotated({31, 70}, -20)
                          .united(Shape::ellipse({67, 62}, 11, 8.5f).rotated({67, 62}, -20));
  const Shape stems =
      Shape::capsule({40, 68}, {40, 24}, 3.5f).united(Shape::capsule({76, 60}, {76, 16}, 3.5f));
  const Shape beam = Shape::polygon({{37, 18}, {79, 9}, {79, 22}, {37, 31}}).grown(1.5f);
  return heads.united(stems).united(beam);
}

// `reach` is measured along x and y, not along the arm: 20 puts an arm's end about 28 from the
// centre, before its round cap.
Shape cross(Vec2 centre, float reach, float half_width) {
  return Shape::capsule(centre + Vec2(-reach, -reach), centre + Vec2(reach, reach), half_width)
      .united(
          Shape::capsule(centre + Vec2(reach, -reach), centre + Vec2(-reach, reach), half_width));
}

// A hook whose arrow points back (side 1, undo) or on (side -1, redo), each the other's mirror
// image so the two read as a pair side by side.
SpriteArt hook_icon(float side) {
  // Mirrors about the middle, x = 48: 34 stays 34 for side 1 and becomes 62 for side -1.
  const auto x = [side](float v) { return 48 + side * (v - 48); };
  const Vec2 turn(x(56), 56);
  constexpr float kR = 18;
  // Arcs run counter-clockwise from the first angle to the second, so mirroring swaps the two: 270
  // to 90 bulges right, 90 to 270 left.
  const Shape hook =
      Shape::capsule({x(34), turn.y - kR}, {turn.x, turn.y - kR}, kStroke)
          .united(side > 0 ? Shape::arc(turn, kR, 270, 90, kStroke)
                           : Shape::arc(turn, kR, 90, 270, kStroke))
          .united(Shape::capsule({turn.x, turn.y + kR}, {x(38), turn.y + kR}, kStroke));
  return icon(hook.united(arrowhead({x(34), turn.y - kR}, side > 0 ? 180 : 0, 20, 17)));
}

}  // namespace

SpriteArt undo_icon() { return hook_icon(1); }

SpriteArt redo_icon() { return hook_icon(-1); }

SpriteArt hint_icon() {
  // A light bulb: the glass, its neck and the screw base below it.
  const Shape glass =
      Shape::circle({48, 38}, 22).united(Shape::polygon({{34, 50}, {62, 50}, {57, 64}, {39, 64}}));
  const Shape base =
      Shape::rounded_rect({48, 71}, {10, 3}, 3).united(Shape::rounded_rect({48, 79}, {7, 3}, 3));
  return icon(glass.united(base));
}

SpriteArt restart_icon() {
  const Vec2 centre(48, 50);
  constexpr float kR = 25;
  constexpr float kFrom = 120;  // the arrow's head end; the gap lies clockwise from it
  // Counter-clockwise from 120 to 50 is the long way round, 290 degrees, leaving a gap of 70 for
  // the arrowhead.
  const Shape loop = Shape::arc(centre, kR, kFrom, 50, kStroke);
  // Clockwise at the head end, turned inward a little so the head follows the curve
  // instead of running off along the tangent.
  return icon(loop.united(arrowhead(on_circle(centre, kR, kFrom), kFrom - 90 - 22, 19, 14)));
}

SpriteArt pause_icon() {
  return icon(
      Shape::rounded_rect({36, 48}, {8, 26}, 5).united(Shape::rounded_rect({60, 48}, {8, 26}, 5)));
}

SpriteArt play_icon() { return icon(Shape::polygon({{36, 27}, {36, 69}, {70, 48}}).grown(5)); }

SpriteArt home_icon() {
  const Shape roof = Shape::polygon({{48, 19}, {78, 45}, {18, 45}}).grown(4);
  const Shape house = Shape::rounded_rect({48, 60}, {22, 18}, 4).united(roof);
  // The door reaches 82, past the wall's end at 78, so it opens at the bottom.
  return icon(house.minus(Shape::rounded_rect({48, 70}, {7, 12}, 3)));
}

SpriteArt menu_icon() {
  Shape bars = Shape::capsule({24, 30}, {72, 30}, kStroke);
  bars = bars.united(Shape::capsule({24, 48}, {72, 48}, kStroke));
  return icon(bars.united(Shape::capsule({24, 66}, {72, 66}, kStroke)));
}

SpriteArt next_icon() {
  return icon(Shape::capsule({20, 48}, {66, 48}, kStroke)
                  .united(Shape::polyline({{50, 28}, {72, 48}, {50, 68}}, kStroke)));
}

SpriteArt close_icon() { return icon(cross({48, 48}, 20, kStroke + 1)); }

SpriteArt plus_icon() {
  return icon(Shape::capsule({48, 22}, {48, 74}, kStroke + 1)
                  .united(Shape::capsule({22, 48}, {74, 48}, kStroke + 1)));
}

SpriteArt sound_on_icon() {
  const Vec2 source(45, 48);
  const Shape waves =
      Shape::arc(source, 14, -48, 48, 4.5f).united(Shape::arc(source, 27, -50, 50, 4.5f));
  return icon(speaker().united(waves));
}

SpriteArt sound_off_icon() { return icon(speaker().united(cross({67, 48}, 11, 4.5f))); }

SpriteArt gear_icon() {
  Shape wheel = Shape::circle({48, 48}, 24);
  constexpr int kTeeth = 8;
  // Teeth span 11 to 29 and the disc begins at 24, so their inner ends are buried in it.
  for (int k = 0; k < kTeeth; ++k)
    wheel = wheel.united(Shape::rounded_rect({48, 20}, {7, 9}, 2.5f)
                             .rotated({48, 48}, 360.0f * static_cast<float>(k) / kTeeth));
  return icon(wheel.minus(Shape::circle({48, 48}, 10)));
}

SpriteArt keys_icon() {
  const Shape board = Shape::rounded_rect({48, 48}, {38, 24}, 7);
  // The space bar first, then two rows of four keys above it.
  Shape caps = Shape::rounded_rect({48, 62}, {20, 3.5f}, 1.5f);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k)
      caps = caps.united(Shape::rounded_rect(
          {25.0f + 15.3f * static_cast<float>(k), 36.0f + 13.0f * static_cast<float>(row)}, {5, 4},
          1.5f));
  return icon(board.minus(caps));
}

SpriteArt music_icon() { return icon(note_pair()); }

SpriteArt music_off_icon() {
  const Shape slash = Shape::capsule({16, 16}, {80, 80}, 4.5f);
  // The notes are cut away around the slash so it reads as crossing them.
  return icon(note_pair().minus(slash.grown(4)).united(slash));
}

SpriteArt lock_icon() {
  const Shape shackle = Shape::arc({48, 38}, 15, 0, 180, kStroke)
                            .united(Shape::capsule({33, 38}, {33, 48}, kStroke))
                            .united(Shape::capsule({63, 38}, {63, 48}, kStroke));
  const Shape body = Shape::rounded_rect({48, 64}, {26, 20}, 7);
  const Shape keyhole =
      Shape::circle({48, 60}, 6).united(Shape::rounded_rect({48, 68}, {2.5f, 8}, 2));
  return icon(shackle.united(body).minus(keyhole));
}

SpriteArt check_icon() {
  return icon(Shape::polyline({{22, 50}, {40, 68}, {75, 30}}, kStroke + 2));
}

// A star's lower points reach less far down than its top reaches up, 29 against 36, so a centre at
// 51 puts it in the middle.
SpriteArt star_icon() { return icon(Shape::star({48, 51}, 5, 36, 15, 90).grown(2.5f)); }

SpriteArt video_icon() {
  const Shape camera = Shape::rounded_rect({40, 48}, {24, 19}, 6)
                           .united(Shape::polygon({{62, 48}, {82, 33}, {82, 63}}).grown(2.5f));
  return icon(camera.minus(Shape::polygon({{34, 38}, {34, 58}, {50, 48}}).grown(1.5f)));
}

}  // namespace content
