#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/render/FrameComposer.h"
#include "engine/sdl/DesktopApp.h"
#include "engine/sdl_draw/SoftwareCanvas.h"
#include "platform/BoxArea.h"
#include "platform/Camera.h"
#include "platform/PointQuery.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextureCatalogue.h"
#include "platform/World.h"

namespace {

// Grey rises from left to right, from 160 to 249 in an image 128 pixels wide (160 + 127 * 90 /
// 128), and the first and last columns are fully transparent. The name matters: the quads in
// Widgets find "button" by it.
engine::Sprite texture(const std::string& name, int w, int h, float ppu, engine::Vec2 pivot) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.pixel(x, y);
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(160 + (x * 90) / w);
      p[3] = static_cast<std::uint8_t>(x == 0 || x == w - 1 ? 0 : 255);
    }
  return engine::TextureCatalogue::add(name, std::move(img), pivot, ppu);
}

// Stands in for the user interface over the board: 30 button quads and two labels.
class Widgets : public engine::System, public engine::DrawSource {
 public:
  int draw_order() const override { return 100; }
  void draw(engine::World&, engine::DrawList& out) override {
    for (int i = 0; i < 30; ++i) {
      engine::QuadCommand q;
      q.texture = "button";
      // Six to a row in five rows: the last button, i = 29, spans (445, 700) to (517, 772), inside
      // a 540 by 960 screen. The positions are in fixed pixels and do not follow the screen size.
      const float x = 20.0f + static_cast<float>(i % 6) * 85,
                  y = 20.0f + static_cast<float>(i / 6) * 170;
      q.corners[0] = {x, y};
      q.corners[1] = {x + 72, y};
      q.corners[2] = {x + 72, y + 72};
      q.corners[3] = {x, y + 72};
      out.add(q);
    }
    engine::TextCommand level;
    level.text = " LEVEL\n 12";
    level.size_px = 44;
    level.bold = true;
    level.box = {120, 40, 300, 120};
    out.add(level);
    // Being a copy of level, the hint is bold too.
    engine::TextCommand hint = level;
    hint.text = "Tap a bottle to lift it, tap another to pour";
    hint.size_px = 22;
    hint.wrap = true;
    hint.box = {60, 860, 420, 80};
    out.add(hint);
  }
};

// The largest board: 15 bottles of glass, four bands each (60) and a shine, in two rows.
class Board {
 public:
  Board() {
    engine::TextureCatalogue::clear();
    engine::Screen::set_size(540, 960);
    const auto glass = texture("glass", 128, 320, 128, {0.5f, 0});
    const auto band = texture("band", 64, 64, 64, {0.5f, 0});
    const auto shine = texture("shine", 128, 320, 128, {0.5f, 0});
    texture("button", 128, 128, 128, {0.5f, 0.5f});
    auto& cam = world.create("Main Camera").add<engine::Camera>(8.9f);
    cam.transform().set_position({0, 0, -10});
    for (int i = 0; i < 15; ++i) {
      auto& bottle = world.create("Holder(Clone)");
      const bool top = i < 8;
      // Eight bottles above and seven below. Subtracting half of the row's last index centres each
      // row: the top one runs from -4.2 to 4.2, the bottom one from -3.6 to 3.6.
      bottle.transform().set_position(
          {(static_cast<float>(top ? i : i - 8) - (top ? 3.5f : 3.0f)) * 1.2f, top ? 1.0f : -4.5f,
           0});
      auto& body = bottle.add<engine::SpriteRenderer>(glass);
      bottle.add<engine::BoxArea>().fit(body.sprite());
      for (int b = 0; b < 4; ++b) {
        auto& liquid = world.create("Liquid(Clone)", &bottle.transform());
        // A band is 64 pixels at 64 per unit, so one unit tall, and half that once scaled. Steps
        // of 0.5 therefore stack the four edge to edge, from 0.1, 0.6, 1.1 and 1.6.
        liquid.transform().set_local_position({0, 0.1f + static_cast<float>(b) * 0.5f, 0});
        liquid.transform().set_local_scale({0.8f, 0.5f, 1});
        // Each band adds 0x20 to red and to green; the fourth is 0x93c6cc, so no channel carries
        // into the next.
        liquid.add<engine::SpriteRenderer>(band, engine::Color::hex(0x3366cc + b * 0x202000))
            .set_order_in_layer(1);
      }
      auto& gloss = world.create("Shine", &bottle.transform());
      gloss.add<engine::SpriteRenderer>(shine, engine::Color(1, 1, 1, 0.4f)).set_order_in_layer(2);
    }
    engine::add_world_drawing(world);
    world.add_system(std::make_unique<Widgets>());
  }
  ~Board() { engine::TextureCatalogue::clear(); }

  engine::World world;
};

void BM_ComposeBoard(benchmark::State& state) {
  Board board;
  engine::DrawList list;
  for (auto _ : state) {
    engine::compose_frame(board.world, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_ComposeBoard);

// Drawing the composed board with the software renderer, as screenshots are made; the
// textures and text lines are uploaded in the first frame and reused after.
void BM_PaintBoardSoftware(benchmark::State& state) {
  Board board;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // The Board constructor sets 540 by 960, so the size under test has to be set after it and
  // before the frame is composed.
  engine::Screen::set_size(w, h);
  engine::DrawList list;
  engine::compose_frame(board.world, list);
  engine::SoftwareCanvas canvas(w, h);
  // Painting once out here keeps the first frame's uploads out of the measured time.
  canvas.paint(list);
  for (auto _ : state) canvas.paint(list);
}
BENCHMARK(BM_PaintBoardSoftware)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

// The query is not handed a world, so the board must stay in scope although nothing else names it.
// The point is level with the top row, midway between the bottles centred at 1.8 and 3.0, whose
// glass is one unit wide.
void BM_PointQueryBoard(benchmark::State& state) {
  Board board;
  for (auto _ : state) benchmark::DoNotOptimize(engine::PointQuery::at({2.4f, 2.0f}));
}
BENCHMARK(BM_PointQueryBoard);

// From nothing to the first frame on the screen: SDL start-up, the window, the renderer,
// one step and one present, with SDL's dummy video driver.
void BM_StartupToFirstFrame(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment, so a run can be pointed at a real
  // display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  for (auto _ : state) {
    // Built inside the loop, so making the textures and the world counts as start-up. The app is
    // declared later and is destroyed first, before the world it was given.
    Board board;
    engine::DesktopOptions options;
    options.frames = 1;
    engine::DesktopApp app(board.world, options);
    app.run();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
