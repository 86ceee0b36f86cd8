/*
 * Checks that repainting just the changed areas of a frame gives the same bytes as painting it
 * whole. One draw list is edited step by step; the painter repaints it with the help of a
 * FramePrefix and reports changed rectangles, show copies those into a lasting picture, and that
 * picture is compared with a whole drawing on a fresh canvas. List, prefix and shown picture carry
 * over from step to step, so the order of the steps matters. The two smaller tests pin down when a
 * frame must be shown whole and when kept pixels must be refused.
 */
#include "engine/sdl_draw/FramePrefix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/sdl_draw/DrawListPainter.h"
#include "engine/sdl_draw/SdlHandles.h"
#include "engine/sdl_draw/SdlLibrary.h"
#include "engine/sdl_draw/SoftwareCanvas.h"
#include "platform/TextureCatalogue.h"

using engine::Color;
using engine::DrawList;
using engine::QuadCommand;
using engine::ScreenRect;
using engine::TextCommand;
using engine::Vec2;

namespace {

constexpr int kW = 320, kH = 240;

// A picture with detail everywhere, so a sample taken a fraction off would show.
void add_pattern() {
  // The odd size makes the stretch to the full screen uneven, about 8.6 times across and 10.4
  // times down. The colour bytes wrap around at 256, which adds sharp jumps to the pattern.
  engine::Image img(37, 23);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      std::uint8_t* p = img.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
      p[1] = static_cast<std::uint8_t>((x ^ y) * 11);
      p[2] = static_cast<std::uint8_t>(y * 9);
      // x + y reaches at most 36 + 22 = 58, so alpha runs from 120 to 178 and the picture is
      // translucent throughout. What lies beneath shows through, and a quad painted twice or in
      // the wrong order changes the pixels.
      p[3] = static_cast<std::uint8_t>(120 + (x + y) % 136);
    }
  engine::TextureCatalogue::add("pattern", std::move(img));
}

// The quad turns by that many radians about its first corner, which stays at the given point. A
// quarter turn puts the second corner size.x below the first, so the turn is clockwise on screen.
QuadCommand quad(Vec2 at, Vec2 size, float turn = 0, std::optional<ScreenRect> clip = {}) {
  QuadCommand q;
  q.texture = "pattern";
  q.color = Color(1, 1, 1, 1);
  const Vec2 corners[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
  const float c = std::cos(turn), s = std::sin(turn);
  for (int i = 0; i < 4; ++i)
    q.corners[i] = {at.x + corners[i].x * c - corners[i].y * s,
                    at.y + corners[i].x * s + corners[i].y * c};
  q.clip = clip;
  return q;
}

TextCommand text(std::string s, ScreenRect box) {
  TextCommand t;
  t.text = std::move(s);
  t.size_px = 18;
  t.color = Color(1, 1, 0.5f);
  t.box = box;
  return t;
}

// A backdrop stretched over the whole screen, as the game's scenes have, then a few things.
DrawList scene() {
  // The steps of the first test address these commands by position: 0 is the backdrop, 1 the
  // upright quad, 2 the turned one, 3 the text and 4 the clipped quad. Reordering them breaks
  // those steps.
  DrawList list;
  list.background = Color(0.1f, 0.1f, 0.3f);
  list.add(quad({0, 0}, {kW, kH}));
  list.add(quad({20.3f, 30.6f}, {50.5f, 70.25f}));
  list.add(quad({150.7f, 40.2f}, {40, 40}, 0.4f));
  list.add(text("Level 1", {100, 180, 120, 30}));
  // The clip lies wholly inside the quad, so 50 by 30 pixels of it show, and moving the quad
  // slides the picture behind a fixed window.
  list.add(quad({200.5f, 120.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30}));
  return list;
}

// The pixels of a frame drawn whole on a fresh canvas.
engine::Image whole(const DrawList& list) {
  // A new canvas has no earlier frame to build on, which makes its result the reference for the
  // partial repaints.
  engine::SoftwareCanvas canvas(kW, kH);
  canvas.paint(list);
  return canvas.pixels();
}

// Returns an empty string when the pictures agree, so a failed comparison prints how many pixels
// are off. Alpha is compared too, and b must be at least as large as a.
std::string differing_pixels(const engine::Image& a, const engine::Image& b) {
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (std::memcmp(a.pixel(x, y), b.pixel(x, y), 4) != 0) ++count;
  return count == 0 ? "" : std::to_string(count) + " pixels differ";
}

// What a window shows: only the rectangles each frame says it changed are taken from the
// target.
void show(engine::Image& shown, const SDL_Surface& target, const std::vector<SDL_Rect>& rects) {
  // Rows are copied one at a time because the surface's pitch may be longer than its visible row.
  // Pixels outside the rectangles keep what earlier frames left, so a change the painter fails to
  // report shows up as a difference.
  for (const SDL_Rect& r : rects)
    for (int y = r.y; y < r.y + r.h; ++y)
      std::memcpy(shown.pixel(r.x, y),
                  static_cast<const std::uint8_t*>(target.pixels) + y * target.pitch + r.x * 4,
                  static_cast<std::size_t>(r.w) * 4);
}

// No texture and an alpha of 0.7, so the wedge mixes with the picture below it and goes through
// the plain-colour path.
engine::TrianglesCommand wedge(Vec2 a, Vec2 b, Vec2 c) {
  engine::TrianglesCommand t;
  for (const Vec2 at : {a, b, c}) t.vertices.push_back({at, Color(0.2f, 0.8f, 0.4f, 0.7f), {}});
  return t;
}

TEST(FramePrefix, FramesShownFromChangedAreasMatchWholeDrawingsBitForBit) {
  add_pattern();
  // Declared before the surface and renderer so that it is destroyed after them.
  const engine::SdlLibrary fonts(0);
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::DrawListPainter painter(renderer.get());
  engine::FramePrefix prefix;
  // It is not cleared between steps, so the first frame has to report the whole picture to fill
  // it.
  engine::Image shown(kW, kH);

  // One frame after another, as a window shows them: each changes a different part.
  struct Step {
    const char* what;
    // Edits the list in place, and the edits add up: each step starts from the list the previous
    // one left.
    void (*change)(DrawList&);
    // False makes no claim; such a frame may still report less than the whole picture.
    bool small;           // the change should need only part of the picture shown again
    bool rested = false;  // the window came to rest and let its kept pixels go first
    bool two = false;     // the change lies in two places far apart, each shown alone
  };
  const Step steps[] = {
      {"the first frame", [](DrawList&) {}, false},
      {"the same frame again", [](DrawList&) {}, true},
      {"the last quad moved",
       [](DrawList& l) {
         l.commands[4] = quad({195.1f, 118.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       },
       true},
      {"the text changed",
       [](DrawList& l) { std::get<TextCommand>(l.commands[3]).text = "Level 12"; }, true},
      {"the turned quad turned further, over the text",
       [](DrawList& l) {
         l.commands[2] = quad({150.7f, 40.2f}, {60, 90}, 0.9f);
       },
       true},
      {"a shape added at the end",
       [](DrawList& l) {
         l.add(wedge({100.3f, 20.2f}, {180.6f, 60.1f}, {90.4f, 150.9f}));
       },
       true},
      {"the shape moved by a fraction",
       [](DrawList& l) {
         l.commands.back() = wedge({101.1f, 20.7f}, {181.2f, 60.4f}, {90.9f, 151.3f});
       },
       true},
      {"a quad added in the middle",
       [](DrawList& l) {
         // Moves everything from index 2 on by one place. The later step that erases index 2
         // undoes this before the text is looked up at index 3 again, where std::get would throw
         // on a quad.
         l.commands.insert(l.commands.begin() + 2, quad({90.2f, 90.7f}, {30, 20}));
       },
       true},
      {"the second quad moved by a fraction",
       [](DrawList& l) {
         l.commands[1] = quad({22.9f, 33.1f}, {50.5f, 70.25f});
       },
       true},
      {"a quad taken away", [](DrawList& l) { l.commands.erase(l.commands.begin() + 2); }, true},
      {"the last quad moved after a rest",
       [](DrawList& l) {
         // The last command at this point is the wedge, so this puts a second clipped quad in its
         // place at index 5, while the first one stays at index 4.
         l.commands.back() = quad({190.2f, 121.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       },
       true, true},
      {"the last quad moved back, inside what is kept",
       [](DrawList& l) {
         l.commands.back() = quad({195.1f, 118.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       },
       true},
      {"the text changed, outside what is kept",
       [](DrawList& l) { std::get<TextCommand>(l.commands[3]).text = "Level 3"; }, true},
      {"the text changed after a rest",
       [](DrawList& l) { std::get<TextCommand>(l.commands[3]).text = "Level 4"; }, true, true},
      {"the last quad moved, beyond the text",
       [](DrawList& l) {
         l.commands.back() = quad({190.2f, 121.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       },
       true},
      {"the text changed after a rest that kept only where the last frames changed",
       [](DrawList& l) { std::get<TextCommand>(l.commands[3]).text = "Level 5"; }, true, true},

      {"two quads far apart moved, over text",
       [](DrawList& l) {
         l.commands[1] = quad({21.4f, 32.2f}, {50.5f, 70.25f});
         l.commands.back() = quad({196.3f, 119.1f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       },
       true},
      {"a wedge far from a moved quad",
       [](DrawList& l) {
         l.commands[1] = quad({20.3f, 30.6f}, {50.5f, 70.25f});
         // The wedge begins at x = 250 and y = 150, while the moved quad ends near x = 72 and y =
         // 104. One rectangle around both would take in much untouched picture, hence two are
         // expected.
         l.add(wedge({250.3f, 150.2f}, {300.6f, 170.1f}, {260.4f, 230.9f}));
       },
       true, false, true},
      {"a wide mirrored picture over both, which SDL scales whole",
       [](DrawList& l) {
         QuadCommand wide = quad({10, 60}, {300, 60});
         // Swapping u0 and u1 mirrors the picture left to right. It spans x 10 to 310, so it lies
         // over parts of both things that the next step moves.
         std::swap(wide.u0, wide.u1);
         l.add(wide);
       },
       false},
      {"two things far apart moved under the wide picture",
       [](DrawList& l) {
         l.commands[1] = quad({21.4f, 32.2f}, {50.5f, 70.25f});
         // The wide picture is now last, so the second to last command is the wedge. It moves to
         // where the wide picture covers it, and that picture has to be repainted on top in the
         // right places.
         l.commands[l.commands.size() - 2] =
             wedge({231.3f, 61.2f}, {301.6f, 81.1f}, {241.4f, 121.9f});
       },
       true},
      {"the backdrop moved",
       [](DrawList& l) {
         // Half a pixel of shift touches the sampling everywhere, since the backdrop covers the
         // whole screen.
         l.commands[0] = quad({0.5f, -0.5f}, {kW, kH});
       },
       false},
      {"the background changed", [](DrawList& l) { l.background = Color(0.3f, 0.1f, 0.1f); },
       false},
      {"nothing in the list", [](DrawList& l) { l.commands.clear(); }, false},
      {"everything back", [](DrawList& l) { l = scene(); }, false},
  };
  DrawList list = scene();
  for (const Step& step : steps) {
    // Resting comes before the edit, so the frame that follows has to cope with the kept pixels
    // already gone.
    if (step.rested) prefix.rest();
    step.change(list);
    std::vector<SDL_Rect> rects;
    const engine::ChangedArea area = painter.paint(list, &prefix, surface.get(), &rects);
    // SDL may hold draw calls back in a queue. show reads the surface's memory directly, so the
    // queue has to be carried out first.
    SDL_RenderFlush(renderer.get());
    show(shown, *surface, rects);
    EXPECT_EQ(differing_pixels(whole(list), shown), "") << step.what;
    if (step.small) {
      EXPECT_FALSE(area.covers(kW, kH)) << step.what;
    }
    if (step.two) {
      EXPECT_EQ(rects.size(), 2u) << step.what;
    }
  }
  EXPECT_GT(prefix.kept(), 0u) << "the last frames had settled commands to keep";
  engine::TextureCatalogue::remove("pattern");
}

TEST(FramePrefix, AWindowThatLostItsPictureIsShownWhole) {
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::DrawListPainter painter(renderer.get());
  engine::FramePrefix prefix;
  DrawList list;
  QuadCommand q;
  q.color = Color(1, 0, 0, 1);
  // Corner 0 keeps its default at the origin, which makes a red square of 2 by 2 in the top left.
  q.corners[1] = {2, 0};
  q.corners[2] = {2, 2};
  q.corners[3] = {0, 2};
  list.add(q);
  // The square touches 4 of the 64 pixels, but nothing has been shown yet, so the background
  // counts as changed as well.
  EXPECT_TRUE(painter.paint(list, &prefix, surface.get()).covers(8, 8)) << "the first frame";
  EXPECT_TRUE(painter.paint(list, &prefix, surface.get()).empty()) << "the same again";
  // The list stays the same, yet the next paint must report everything: an unchanged list is no
  // help once the picture on show is gone.
  prefix.forget_painted();
  EXPECT_TRUE(painter.paint(list, &prefix, surface.get()).covers(8, 8)) << "after a loss";
}

TEST(FramePrefix, KeptPixelsAreNotUsedOnATargetOfAnotherSize) {
  engine::SurfaceHandle small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  engine::SurfaceHandle large(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
  DrawList list;
  QuadCommand q;
  q.color = Color(1, 0, 0, 1);
  // The corners are left at their defaults, so the quad has no area. Nothing is painted in this
  // test; it is about matching lists and sizes.
  list.add(q);
  engine::FramePrefix prefix;
  // Keeps the surface's pixels as the result of the first command of the list. restore answers
  // with the number of commands those pixels stand for, and 0 when they do not apply.
  prefix.keep(list, 1, small.get());
  EXPECT_EQ(prefix.restore(list, small.get()), 1u);
  EXPECT_EQ(prefix.restore(list, large.get()), 0u);
  DrawList other = list;
  // The background lies beneath the kept pixels, so equal commands over another background would
  // not give the same picture.
  other.background = Color(0, 0, 1);
  EXPECT_EQ(prefix.restore(other, small.get()), 0u) << "another background";
  EXPECT_EQ(prefix.restore(DrawList{}, small.get()), 0u) << "a list without the kept commands";
}

}  // namespace
