// The colour marks on the bands, on the software renderer: every colour's mark has its own
// outline, also as a deuteranope sees the screen, and with the marks off nothing is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "newscrepts/BottleLook.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/Camera.h"
#include "platform/FilledShape.h"
#include "platform/Quat.h"
#include "platform/Transform.h"
#include "rules/LevelChecks.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using Toggle = PlayerSettings::Toggle;
using Rgb = std::array<float, 3>;

BottleLook& look_of(BoardSession& s, int k) { return *s.bottle(k).entity().get<BottleLook>(); }

float to_linear(std::uint8_t v) {
  const float c = static_cast<float>(v) / 255;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// How a screen colour looks to a viewer, in linear RGB.
using Vision = Rgb (*)(Rgb);
Rgb normal(Rgb c) { return c; }
// Machado, Oliveira and Fernandes (2009), deuteranomaly at severity 1.0.
Rgb deuteranope(Rgb c) {
  constexpr float m[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                             {0.280085f, 0.672501f, 0.047413f},
                             {-0.011820f, 0.042940f, 0.968881f}};
  Rgb out{};
  for (int i = 0; i < 3; ++i)
    out[static_cast<std::size_t>(i)] =
        std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0f, 1.0f);
  return out;
}

Rgb seen(const engine::Image& img, int x, int y, Vision vision) {
  const std::uint8_t* p = img.pixel(x, y);
  return vision({to_linear(p[0]), to_linear(p[1]), to_linear(p[2])});
}

// The pixels of a square round a mark's middle where the mark shows against its band: those
// that the viewer sees change when the marks are drawn.
struct Mark {
  std::vector<bool> ink;
  int inked = 0;
};

Mark mark_at(const engine::Image& with, const engine::Image& without, engine::Vec2 centre, int half,
             Vision vision) {
  Mark m;
  for (int y = -half; y <= half; ++y)
    for (int x = -half; x <= half; ++x) {
      const int px = static_cast<int>(centre.x) + x, py = static_cast<int>(centre.y) + y;
      const Rgb a = seen(with, px, py, vision), b = seen(without, px, py, vision);
      // A step a viewer tells apart: a tenth of the whole range in some channel.
      bool ink = false;
      for (std::size_t i = 0; i < 3; ++i) ink = ink || std::fabs(a[i] - b[i]) > 0.1f;
      m.ink.push_back(ink);
      m.inked += ink;
    }
  return m;
}

// One band of every colour id, one bottle each; a mark's middle on the screen.
Units one_of_each() {
  Units columns;
  for (int id = 0; id < rules::kPaletteSize; ++id) columns.push_back({id});
  columns.push_back({});
  return columns;
}

engine::Vec2 unit_middle_on_screen(BoardSession& s, int bottle, float unit) {
  const engine::Vec3 world = look_of(s, bottle).look->transform().transform_point({0, unit, 0});
  return engine::Camera::main()->world_to_screen(world);
}

TEST(BandSymbols, EveryColoursMarkHasItsOwnOutlineAlsoToADeuteranope) {
  struct Case {
    const char* window;
    engine::IntVec2 size;
    const char* viewer;
    Vision vision;
  };
  const Case cases[] = {{"portrait", {540, 960}, "normal vision", normal},
                        {"portrait", {540, 960}, "deuteranopia", deuteranope},
                        {"landscape", {1280, 720}, "normal vision", normal},
                        {"landscape", {1280, 720}, "deuteranopia", deuteranope}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + ", " + c.viewer);
    BoardSession s(one_of_each(), {.screen = c.size});
    engine::HeadlessOptions screen;
    screen.width = c.size.x;
    screen.height = c.size.y;
    engine::HeadlessApp app(s.h().world(), screen);
    s.h().frames(1);
    const engine::Image without = app.capture();
    PlayerSettings::SetOn(Toggle::Symbols, true);
    s.h().frames(1);
    const engine::Image with = app.capture();

    const float unit = s.bottle(0).TopLiquid()->UnitSize;
    const engine::Vec2 bottom = unit_middle_on_screen(s, 0, 0);
    const engine::Vec2 top = unit_middle_on_screen(s, 0, unit);
    // The square a unit of band covers on the screen, its height in pixels.
    const int half = static_cast<int>(std::fabs(top.y - bottom.y) / 2);
    ASSERT_GE(2 * half, 12) << "a band this low leaves a mark no room to be read";
    std::vector<Mark> marks;
    for (int id = 0; id < rules::kPaletteSize; ++id) {
      marks.push_back(
          mark_at(with, without, unit_middle_on_screen(s, id, unit / 2), half, c.vision));
      // Each mark covers a good part of its unit without filling it.
      const int area = (2 * half + 1) * (2 * half + 1);
      EXPECT_GT(marks.back().inked, area / 10) << "colour " << id << "'s mark hardly shows";
      EXPECT_LT(marks.back().inked, area * 3 / 4) << "colour " << id << "'s mark fills its unit";
    }
    for (int a = 0; a < rules::kPaletteSize; ++a)
      for (int b = a + 1; b < rules::kPaletteSize; ++b) {
        int differ = 0;
        for (std::size_t k = 0; k < marks[0].ink.size(); ++k)
          differ += marks[static_cast<std::size_t>(a)].ink[k] !=
                    marks[static_cast<std::size_t>(b)].ink[k];
        const int smaller = std::min(marks[static_cast<std::size_t>(a)].inked,
                                     marks[static_cast<std::size_t>(b)].inked);
        EXPECT_GT(differ, smaller / 6) << "colours " << a << " and " << b << " share a mark";
      }
  }
}

TEST(BandSymbols, EveryUnitOfABandGetsItsMarkAndTheMarksFadeWhileTheBottleTilts) {
  BoardSession s({{2, 2, 2, 5}, {5}, {}});
  PlayerSettings::SetOn(Toggle::Symbols, true);
  s.h().frames(1);
  engine::FilledShape& marks = *look_of(s, 0).symbols;
  EXPECT_EQ(marks.corners.size(), 4u * 6) << "a band of 3 units and one of 1: four quads";
  s.bottle(0).transform().set_rotation(engine::Quat::about_z(40));
  s.h().frames(1);
  EXPECT_TRUE(marks.corners.empty()) << "turned well over, the liquid has left the marks";
}

TEST(BandSymbols, OffTheyDrawNothingAndTurnedOffTheyGoAtOnce) {
  BoardSession s({{0, 3, 6, 9}, {1}, {}});
  engine::HeadlessApp app(s.h().world());
  s.h().frames(1);
  const engine::Image plain = app.capture();
  EXPECT_TRUE(look_of(s, 0).symbols->corners.empty());
  PlayerSettings::SetOn(Toggle::Symbols, true);
  s.h().frames(1);
  EXPECT_NE(app.capture().rgba, plain.rgba);
  PlayerSettings::SetOn(Toggle::Symbols, false);
  s.h().frames(1);
  EXPECT_EQ(app.capture().rgba, plain.rgba);
}

}  // namespace
