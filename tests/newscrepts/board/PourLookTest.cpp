// How a pour looks, on the software renderer: level liquid in a tilted glass, flights that
// keep clear of the other bottles, a pouring bottle kept in view, and the refusal shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "newscrepts/BottleLook.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/BoxArea.h"
#include "platform/Camera.h"
#include "platform/FilledShape.h"
#include "platform/Quat.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "tests/newscrepts/board/BoardSession.h"

namespace {

using board_test::BoardSession;
using board_test::Units;
using Stage = Bottle_Holder::PourStage;

BottleLook& look_of(BoardSession& s, int k) { return *s.bottle(k).entity().get<BottleLook>(); }

// Steps until bottle k's pour reaches `stage`; false when it never does.
bool run_until(BoardSession& s, int k, Stage stage, int limit = 120) {
  for (int f = 0; f < limit; ++f) {
    if (s.bottle(k).Stage() == stage) return true;
    s.h().frames(1);
  }
  return false;
}

// The bottle's outline as it is drawn: its tap area, moved with its look.
engine::Bounds drawn_box(BoardSession& s, int k) {
  engine::Bounds box = s.bottle(k).entity().get<engine::BoxArea>()->bounds();
  const engine::Vec2 offset = look_of(s, k).Offset();
  box.center = box.center + offset.xy0();
  return box;
}

Level level_of(const Units& columns) {
  std::vector<LevelColumn> map;
  for (const auto& c : columns) map.emplace_back(c);
  return Level(1, std::move(map));
}

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
         b.min().y < a.max().y;
}

TEST(PourLook, MidTiltTheTopBandsSurfaceIsLevelAcrossTheGlass) {
  BoardSession s({{1, 1, 1}, {}, {}, {}});
  engine::HeadlessApp app(s.h().world());
  s.tap_bottle(0);
  s.h().frames(15);
  s.tap_bottle(1);
  ASSERT_TRUE(run_until(s, 0, Stage::Tilt));
  s.h().frames(6);
  const float angle = std::fabs(s.bottle(0).transform().rotation().z_degrees());
  ASSERT_GT(angle, 25) << "the bottle should be well into its tilt";
  ASSERT_LT(angle, 70);

  // The liquid's pixels are those that change when its shape is left out.
  const engine::Image with = app.capture();
  engine::FilledShape& liquid = *look_of(s, 0).liquid;
  liquid.set_enabled(false);
  const engine::Image without = app.capture();
  liquid.set_enabled(true);
  std::vector<int> top(static_cast<std::size_t>(with.width), -1);
  int x0 = with.width, x1 = -1;
  for (int x = 0; x < with.width; ++x)
    for (int y = 0; y < with.height; ++y)
      if (!std::equal(with.pixel(x, y), with.pixel(x, y) + 3, without.pixel(x, y))) {
        top[static_cast<std::size_t>(x)] = y;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        break;
      }
  ASSERT_GT(x1 - x0, 40) << "the liquid should be drawn";
  // Where the band's top is its surface, that top lies within one row of the highest liquid
  // pixel, and those columns run together across a good part of the glass. Liquid fixed to
  // the tilted glass would slope there by a row for every column or so.
  const int highest = *std::min_element(top.begin() + x0, top.begin() + x1 + 1);
  int run = 0, longest = 0;
  for (int x = x0; x <= x1; ++x) {
    const int y = top[static_cast<std::size_t>(x)];
    run = y >= highest && y <= highest + 1 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, (x1 - x0) * 3 / 10)
      << "only " << longest << " of the band's " << x1 - x0 << " columns share its top row";
}

TEST(PourLook, BandsKeepTheirAmountWhateverTheTilt) {
  BoardSession s({{1, 1, 2, 3}, {}});
  Bottle_Holder& b = s.bottle(0);
  engine::FilledShape& liquid = *look_of(s, 0).liquid;
  const auto area = [&] {
    float twice = 0;
    for (std::size_t k = 0; k + 2 < liquid.corners.size(); k += 3) {
      const engine::Vec2 p = liquid.corners[k].at, q = liquid.corners[k + 1].at,
                         r = liquid.corners[k + 2].at;
      twice += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y));
    }
    return twice / 2;
  };
  s.h().frames(1);
  const float upright = area();
  ASSERT_GT(upright, 0);
  for (const float degrees : {-82.0f, -41.0f, 30.0f, 82.0f}) {
    b.transform().set_rotation(engine::Quat::about_z(degrees));
    s.h().frames(1);
    EXPECT_NEAR(area(), upright, upright * 0.005f) << degrees << " degrees";
  }
}

struct Window {
  const char* name;
  engine::IntVec2 size;
};
const Window kWindows[] = {
    {"portrait", {540, 960}}, {"landscape", {1280, 720}}, {"square", {800, 800}}};

// Eight bottles of one unit each, so every bottle may pour into every other: five above,
// three below, the extra bottle's slot last.
const Units kTwoRows{{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {}};

// One pour from `from` into `to`, watched over its flights out and back.
struct Flights {
  int frames = 0;
  // Where the flight out ends, as shown, overlaps a standing bottle.
  bool endsInside = false;
  // The first frame at which the flying bottle overlaps a standing one, or empty.
  std::string crossed;
};

Flights watch_pour(BoardSession& s, int from, int to) {
  const int n = static_cast<int>(s.board().Holders().size());
  s.tap_bottle(from);
  s.h().frames(15);
  s.tap_bottle(to);
  Flights seen;
  for (int f = 0; f < 90 && s.board()._IsTra; ++f) {
    const Stage stage = s.bottle(from).Stage();
    if (stage == Stage::Approach || stage == Stage::Return) {
      if (seen.frames++ == 0) {
        engine::Bounds end = s.bottle(from).entity().get<engine::BoxArea>()->bounds();
        end.center = end.center + (look_of(s, from).Flight().Points().back() -
                                   engine::Vec2(s.bottle(from).transform().position()))
                                      .xy0();
        for (int k = 0; k < n; ++k)
          seen.endsInside = seen.endsInside || (k != from && overlap(end, drawn_box(s, k)));
      }
      for (int k = 0; k < n && seen.crossed.empty(); ++k)
        if (k != from && overlap(drawn_box(s, from), drawn_box(s, k)))
          seen.crossed = std::to_string(from) + " to " + std::to_string(to) + " crosses " +
                         std::to_string(k) + (stage == Stage::Approach ? " going" : " back") +
                         " at frame " + std::to_string(f);
    }
    s.h().frames(1);
  }
  return seen;
}

// Every flight between every pair of bottles, on one-row and two-row boards in every window
// shape: up out of its row, across above the others, down onto the pouring point, and the
// same way back, never through a standing bottle. On two rows the rules' waiting point for a
// pour into the lower row lies inside the upper row; the bottle is shown pouring from above
// that row instead, the stream falling past it, so no flight may end inside a bottle either.
TEST(PourLook, AFlightNeverCrossesAnotherBottle) {
  const Units boards[] = {
      {{1}, {1}, {1}, {1}, {}},
      // Three above, two below with a free side each: no bottle has to dip under its row.
      {{1}, {1}, {1}, {1}, {1}, {}},
      kTwoRows,
  };
  for (const Window& w : kWindows)
    for (const Units& units : boards) {
      BoardSession s(units, {.screen = w.size});
      const int n = static_cast<int>(s.board().Holders().size());
      std::string faults;
      for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to) {
          if (from == to) continue;
          s.start_level(level_of(units));
          const Flights seen = watch_pour(s, from, to);
          ASSERT_GT(seen.frames, 0) << w.name << ": no flight from " << from << " to " << to;
          if (seen.endsInside)
            faults += "\n  " + std::to_string(from) + " to " + std::to_string(to) +
                      " ends inside a bottle";
          if (!seen.crossed.empty()) faults += "\n  " + seen.crossed;
        }
      EXPECT_TRUE(faults.empty()) << w.name << ", " << n << " bottles:" << faults;
    }
}

TEST(PourLook, ThePouringBottleStaysInView) {
  const Units oneRow{{1, 1}, {1}, {}, {}, {}};
  for (const Window& w : kWindows)
    for (const Units* board : {&oneRow, &kTwoRows}) {
      BoardSession s(*board, {.screen = w.size});
      const int n = static_cast<int>(s.board().Holders().size());
      // Outermost pours both ways, and between the rows.
      const std::pair<int, int> pours[] = {{0, n - 1}, {n - 1, 0}, {n - 2, 1}};
      for (const auto& [from, to] : pours) {
        s.start_level(level_of(*board));
        if (!s.bottle(from).TopLiquid()) continue;
        s.tap_bottle(from);
        s.h().frames(15);
        s.tap_bottle(to);
        const auto camera = engine::Camera::main();
        const auto glass = look_of(s, from).pictures.at(1);
        for (int f = 0; f < 90 && s.board()._IsTra; ++f) {
          for (const engine::Vec2 corner : glass->world_corners()) {
            const engine::Vec2 px = camera->world_to_screen(corner.xy0());
            ASSERT_TRUE(px.x >= 0 && px.y >= 0 && px.x <= w.size.x && px.y <= w.size.y)
                << w.name << ", " << n << " bottles: the pour from " << from << " to " << to
                << " leaves the view at frame " << f << " (" << px.x << ", " << px.y << ") stage "
                << static_cast<int>(s.bottle(from).Stage()) << " offset "
                << look_of(s, from).Offset().y << " pos " << s.bottle(from).transform().position().y
                << " cam " << camera->transform().position().y << " size "
                << camera->orthographic_size();
          }
          s.h().frames(1);
        }
      }
    }
}

TEST(PourLook, ARefusedPourShakesTheLiftedBottleAndSaysSo) {
  for (const bool reduced : {false, true}) {
    BoardSession s({{1}, {2}, {}});
    PlayerSettings::SetOn(PlayerSettings::Toggle::ReducedMotion, reduced);
    s.tap_bottle(0);
    s.h().frames(15);
    s.audio().clear_record();
    s.tap_bottle(1);
    float widest = 0;
    for (int f = 0; f < 12; ++f) {
      widest = std::max(widest, std::fabs(look_of(s, 0).Offset().x));
      s.h().frames(1);
    }
    s.h().seconds(0.5f);
    EXPECT_EQ(s.one_shots(), (std::vector<std::string>{"refuse", "put_down", "lift"}));
    if (reduced)
      EXPECT_EQ(widest, 0) << "reduced motion leaves the shake out";
    else
      EXPECT_GT(widest, 0.05f) << "the bottle should shake";
    EXPECT_EQ(look_of(s, 0).Offset().x, 0) << "the shake ends";
    EXPECT_FALSE(s.bottle(0).IsPen());
    EXPECT_TRUE(s.bottle(1).IsPen());
  }
}

TEST(PourLook, ATapOnNoBottlePutsTheLiftedOneDownOnlyWhenChosen) {
  for (const bool chosen : {false, true}) {
    BoardSession s({{1}, {2}, {}});
    PlayerSettings::SetOn(PlayerSettings::Toggle::MissPutsDown, chosen);
    s.tap_bottle(0);
    s.h().frames(15);
    s.h().tap({5, 5});
    s.h().seconds(0.3f);
    EXPECT_EQ(s.bottle(0).IsPen(), !chosen) << (chosen ? "chosen" : "by default");
  }
}

}  // namespace
