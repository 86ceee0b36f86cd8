/*
 * Sets up the process-wide random seed, input, screen and store before the world is built. World
 * time moves only through frames(), which the scene and pointer methods call once they have made
 * their change.
 */
#include "tests/support/Harness.h"

#include <atomic>
#include <cmath>

#include <unistd.h>

#include "engine/store/SqliteStore.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Screen.h"

namespace testing_support {
namespace {

// The process id separates parallel test processes, the counter separates harnesses within one.
std::filesystem::path fresh_dir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("decant-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

Harness::Harness(float frame_seconds) : frame_seconds_(frame_seconds), dir_(fresh_dir()) {
  engine::Random::seed(1);
  engine::Input::reset();
  engine::Screen::set_size(540, 960);
  previous_store_ =
      engine::KeyValueStore::install(engine::SqliteStore::open(dir_ / "store.sqlite3"));
  world_ = std::make_unique<engine::World>();
}

Harness::~Harness() {
  // The world goes first, while the store it ran with is still installed.
  world_.reset();
  engine::KeyValueStore::install(std::move(previous_store_));
  engine::Input::reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void Harness::reopen_store() {
  // Drops the open store first, so the file is closed before it is opened again.
  engine::KeyValueStore::install(nullptr);
  engine::KeyValueStore::install(engine::SqliteStore::open(dir_ / "store.sqlite3"));
}

void Harness::add_scene(std::string name, engine::World::SceneBuilder build) {
  world_->add_scene(std::move(name), std::move(build));
}

void Harness::start() {
  world_->start();
  frames(1);
}

void Harness::load(const std::string& scene) {
  world_->load_scene(scene);
  frames(2);
}

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) world_->step(frame_seconds_);
}

// Rounds up to whole frames. The small subtraction absorbs float error: 0.1 s at 1/60 s gives 6
// frames even if the quotient lands just above 6.
void Harness::seconds(float s) { frames(static_cast<int>(std::ceil(s / frame_seconds_ - 1e-6f))); }

void Harness::press(engine::Vec2 screen) {
  pressed_at_ = screen;
  engine::Input::feed_pointer_down(screen);
  frames(1);
}

void Harness::release() {
  engine::Input::feed_pointer_up(pressed_at_);
  frames(1);
}

void Harness::tap(engine::Vec2 screen) {
  press(screen);
  release();
}

}  // namespace testing_support
