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
  engine::Image img(37, 23);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      std::uint8_t* p = img.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7 + y * 3);
      p[1] = static_cast<std::uint8_t>((x ^ y) * 11);
      p[2] = static_cast<std::uint8_t>(y * 9);
      p[3] = static_cast<std::uint8_t>(120 + (x + y) % 136);
    }
  engine::TextureCatalogue::add("pattern", std::move(img));
}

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
  DrawList list;
  list.background = Color(0.1f, 0.1f, 0.3f);
  list.add(quad({0, 0}, {kW, kH}));
  list.add(quad({20.3f, 30.6f}, {50.5f, 70.25f}));
  list.add(quad({150.7f, 40.2f}, {40, 40}, 0.4f));
  list.add(text("Level 1", {100, 180, 120, 30}));
  list.add(quad({200.5f, 120.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30}));
  return list;
}

// The pixels of a frame drawn whole on a fresh canvas.
engine::Image whole(const DrawList& list) {
  engine::SoftwareCanvas canvas(kW, kH);
  canvas.paint(list);
  return canvas.pixels();
}

std::string differing_pixels(const engine::Image& a, const SDL_Surface& b) {
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (std::memcmp(a.pixel(x, y),
                      static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch + x * 4, 4) != 0)
        ++count;
  return count == 0 ? "" : std::to_string(count) + " pixels differ";
}

TEST(FramePrefix, FramesStartedFromKeptPixelsMatchWholeDrawingsBitForBit) {
  add_pattern();
  const engine::SdlLibrary fonts(0);
  engine::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
  engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::DrawListPainter painter(renderer.get());
  engine::FramePrefix prefix;

  // One frame after another, as a window shows them: each changes a different part.
  struct Step {
    const char* what;
    void (*change)(DrawList&);
  };
  const Step steps[] = {
      {"the first frame", [](DrawList&) {}},
      {"the same frame again", [](DrawList&) {}},
      {"the last quad moved",
       [](DrawList& l) {
         l.commands[4] = quad({195.1f, 118.5f}, {90, 60}, 0, ScreenRect{210, 130, 50, 30});
       }},
      {"the text changed",
       [](DrawList& l) { std::get<TextCommand>(l.commands[3]).text = "Level 12"; }},
      {"a quad added in the middle",
       [](DrawList& l) {
         l.commands.insert(l.commands.begin() + 2, quad({90.2f, 90.7f}, {30, 20}));
       }},
      {"the second quad moved by a fraction",
       [](DrawList& l) {
         l.commands[1] = quad({22.9f, 33.1f}, {50.5f, 70.25f});
       }},
      {"a quad taken away", [](DrawList& l) { l.commands.erase(l.commands.begin() + 2); }},
      {"the backdrop moved",
       [](DrawList& l) {
         l.commands[0] = quad({0.5f, -0.5f}, {kW, kH});
       }},
      {"the background changed", [](DrawList& l) { l.background = Color(0.3f, 0.1f, 0.1f); }},
      {"nothing in the list", [](DrawList& l) { l.commands.clear(); }},
      {"everything back", [](DrawList& l) { l = scene(); }},
  };
  DrawList list = scene();
  for (const Step& step : steps) {
    step.change(list);
    painter.paint(list, &prefix, surface.get());
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(differing_pixels(whole(list), *surface), "") << step.what;
  }
  EXPECT_GT(prefix.kept(), 0u) << "the last frames had settled commands to keep";
  engine::TextureCatalogue::remove("pattern");
}

TEST(FramePrefix, KeptPixelsAreNotUsedOnATargetOfAnotherSize) {
  engine::SurfaceHandle small(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  engine::SurfaceHandle large(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
  DrawList list;
  QuadCommand q;
  q.color = Color(1, 0, 0, 1);
  list.add(q);
  engine::FramePrefix prefix;
  prefix.keep(list, 1, small.get());
  EXPECT_EQ(prefix.restore(list, small.get()), 1u);
  EXPECT_EQ(prefix.restore(list, large.get()), 0u);
  DrawList other = list;
  other.background = Color(0, 0, 1);
  EXPECT_EQ(prefix.restore(other, small.get()), 0u) << "another background";
  EXPECT_EQ(prefix.restore(DrawList{}, small.get()), 0u) << "a list without the kept commands";
}

}  // namespace
