#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "content/scenes/MainScene.h"
#include "engine/render/FrameComposer.h"
#include "engine/sdl_draw/SoftwareCanvas.h"
#include "engine/store/SqliteStore.h"
#include "newscrepts/GameManager.h"
#include "newscrepts/Level_Manager.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/UiSystem.h"
#include "platform/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game scene, a two-row board of eight bottles, stopped in the middle of a pour:
// the bottle tilted over its target with the stream running.
class PourScene {
 public:
  PourScene(int width, int height)
      : dir_(std::filesystem::temp_directory_path() /
             ("decant-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    engine::Screen::set_size(width, height);
    previous_ = engine::KeyValueStore::install(engine::SqliteStore::open(dir_ / "store.sqlite3"));
    world_ = std::make_unique<engine::World>();
    world_->add_scene("Main", content::build_main_scene);
    std::vector<LevelColumn> map;
    for (const auto& c : std::vector<std::vector<int>>{{1, 1, 2, 2},
                                                       {3, 3, 1, 1},
                                                       {2, 2, 3},
                                                       {4, 4, 5, 5},
                                                       {5, 5, 4},
                                                       {6, 6, 6},
                                                       {3},
                                                       {},
                                                       {}})
      map.emplace_back(c);
    GameManager::LoadGameData({GameMode::Easy, Level(3, std::move(map))});
    engine::add_world_drawing(*world_);
    world_->add_system(std::make_unique<engine::UiSystem>());
    world_->start();
    steps(3);
    tap(0);
    steps(15);
    tap(7);
    // Approach (0.2 s), tilt (0.2 s), then into the transfer.
    steps(30);
  }
  ~PourScene() {
    world_.reset();
    engine::KeyValueStore::install(std::move(previous_));
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  engine::World& world() { return *world_; }

 private:
  void steps(int n) {
    for (int i = 0; i < n; ++i) world_->step(kFrame);
  }
  void tap(int k) {
    const auto& bottle = *Level_Manager::Instance()->Holders().at(static_cast<std::size_t>(k));
    const engine::Vec3 at = bottle.transform().transform_point({0, 1.5f, 0});
    const engine::Vec2 screen = engine::Camera::main()->world_to_screen(at);
    engine::Input::feed_pointer_down(screen);
    steps(1);
    engine::Input::feed_pointer_up(screen);
    steps(1);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::KeyValueStore> previous_;
  std::unique_ptr<engine::World> world_;
};

// One frame of a pour as the software renderer makes it: the scene's draw list, then the
// pixels. The pour itself is held still, so every iteration draws the same frame.
void BM_PourFrameSoftware(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  PourScene scene(w, h);
  engine::DrawList list;
  engine::SoftwareCanvas canvas(w, h);
  engine::compose_frame(scene.world(), list);
  canvas.paint(list);
  for (auto _ : state) {
    engine::compose_frame(scene.world(), list);
    canvas.paint(list);
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_PourFrameSoftware)->Args({540, 960})->Args({1280, 720})->Unit(benchmark::kMillisecond);

}  // namespace
