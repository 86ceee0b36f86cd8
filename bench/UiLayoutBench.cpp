#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameComposer.h"
#include "engine/ui/UiLayout.h"
#include "platform/AlphaGroup.h"
#include "platform/DrawList.h"
#include "platform/Entity.h"
#include "platform/Screen.h"
#include "platform/UiCanvas.h"
#include "platform/UiClickReceiver.h"
#include "platform/UiGridLayout.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiScrollView.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/World.h"

namespace {

// Game parts a real tile carries besides its widgets; the layout has to look past them.
class TileState : public engine::Component {};
class TileSound : public engine::Component {};

engine::Entity& widget(engine::Entity& parent, const std::string& name, engine::Vec2 anchor,
                       engine::Vec2 size) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>(anchor, engine::Vec2{0, 0}, size);
  return e;
}

engine::Entity& filling(engine::Entity& parent, const std::string& name) {
  engine::Entity& e = parent.world().create(name, &parent.transform());
  e.add<engine::UiRect>().stretch();
  return e;
}

// Built like a level tile: a slot, a filling, a number, a done mark and a lock, each with
// its picture; the lock shows, the mark is hidden.
void build_tile(engine::Entity& grid, int number) {
  engine::Entity& tile =
      grid.world().create("LevelTile" + std::to_string(number), &grid.transform());
  tile.add<engine::UiRect>();
  tile.add<engine::UiImage>("tile_slot");
  tile.add<TileState>();
  tile.add<engine::UiClickReceiver>([] {});
  tile.add<TileSound>();
  filling(tile, "Fill").add<engine::UiImage>("tile");
  filling(tile, "Number").add<engine::UiText>(std::to_string(number), 66);
  engine::Entity& check = widget(tile, "Check", {1, 0}, {74, 74});
  check.add<engine::UiImage>("button_round_green").catches_clicks = false;
  widget(check, "CheckIcon", {0.5f, 0.5f}, {46, 46}).add<engine::UiImage>("icon_check");
  check.set_active(false);
  engine::Entity& lock = filling(tile, "Lock");
  lock.add<engine::UiImage>("tile_slot").catches_clicks = false;
  widget(lock, "LockIcon", {0.5f, 0.5f}, {84, 84}).add<engine::UiImage>("icon_lock");
}

// A canvas with a card holding a scroll view over a grid of `tiles` level tiles, four a row,
// as the level select shows them, and a back button on the card.
class LevelGrid {
 public:
  explicit LevelGrid(int tiles) {
    engine::Screen::set_size(540, 960);
    world.add_system(std::make_unique<engine::UiSystem>());
    engine::add_world_drawing(world);
    engine::Entity& canvas = world.create("Canvas");
    canvas.add<engine::UiCanvas>();
    engine::Entity& card = widget(canvas, "Card", {0.5f, 0.5f}, {940, 1460});
    // Panels fade in and out: their animator gives them a group.
    card.add<engine::AlphaGroup>();
    card.add<engine::UiImage>("card");
    widget(card, "Back", {1, 0}, {140, 140}).add<engine::UiImage>("button_round");
    engine::Entity& scroll = filling(card, "LevelScroll");
    scroll.get<engine::UiRect>()->size = {-120, -350};
    scroll.add<engine::UiScrollView>();
    engine::Entity& grid = scroll.world().create("LevelGrid", &scroll.transform());
    auto& rect = grid.add<engine::UiRect>();
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.size = {0, 0};
    auto& layout = grid.add<engine::UiGridLayout>();
    layout.cell = {170, 170};
    layout.spacing = {36, 36};
    layout.columns = 4;
    layout.padding = 24;
    for (int i = 1; i <= tiles; ++i) build_tile(grid, i);
    // Somewhere in the middle of the list, as when the grid opens at the next level.
    scroll.get<engine::UiScrollView>()->set_scroll(static_cast<float>(tiles / 8) * 206);
    world.step(1 / 60.f);
  }

  engine::World world;
};

void BM_UiLayoutNodes(benchmark::State& state) {
  LevelGrid scene(static_cast<int>(state.range(0)));
  std::size_t count = 0;
  for (auto _ : state) {
    const auto nodes = engine::UiLayout::nodes(scene.world);
    count = nodes.size();
    benchmark::DoNotOptimize(nodes.data());
  }
  state.counters["nodes"] = static_cast<double>(count);
}
BENCHMARK(BM_UiLayoutNodes)->ArgName("tiles")->Arg(6)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same into a list kept from call to call, as the interface lays out every frame.
void BM_UiLayoutNodesKept(benchmark::State& state) {
  LevelGrid scene(static_cast<int>(state.range(0)));
  std::vector<engine::UiNode> nodes;
  for (auto _ : state) {
    engine::UiLayout::nodes(scene.world, nodes);
    benchmark::DoNotOptimize(nodes.data());
  }
  state.counters["nodes"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_UiLayoutNodesKept)->ArgName("tiles")->Arg(6)->Arg(300)->Unit(benchmark::kMicrosecond);

// One headless frame with the grid shown and nothing touched: the step and the frame's
// draw list.
void BM_UiGridFrame(benchmark::State& state) {
  LevelGrid scene(static_cast<int>(state.range(0)));
  engine::DrawList list;
  for (auto _ : state) {
    scene.world.step(1 / 60.f);
    engine::compose_frame(scene.world, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiGridFrame)->ArgName("tiles")->Arg(6)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
