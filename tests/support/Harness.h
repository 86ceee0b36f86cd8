#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/KeyValueStore.h"
#include "platform/Vec2.h"
#include "platform/World.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogWatcher.h"

namespace testing_support {

// A headless game session for tests: a fresh world, a store in a temporary file, a quiet
// log capture, a fixed random seed and a clean pointer. Tests read like a player's session:
//
//   Harness h;  h.world().add_scene("Main", build);  h.start();  h.tap({270, 480});
class Harness {
 public:
  explicit Harness(float frame_seconds = 1.0f / 60.0f);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  engine::World& world() { return *world_; }
  engine::KeyValueStore& store() { return engine::KeyValueStore::current(); }
  LogWatcher& log() { return log_; }
  const std::filesystem::path& temp_dir() const { return dir_; }
  // Closes and reopens the store file, as a restart of the game would.
  void reopen_store();

  void add_scene(std::string name, engine::World::SceneBuilder build);
  // Loads the start scene and steps one frame so first-in-play hooks have run.
  void start();
  // Asks for a scene and steps until it is loaded (one frame), plus one for its starts.
  void load(const std::string& scene);
  void frames(int count);
  void seconds(float s);
  // Presses and releases the primary pointer at screen pixels, one frame each.
  void tap(engine::Vec2 screen);
  // Presses only; the release comes with the next release() or tap().
  void press(engine::Vec2 screen);
  void release();

  template <class... Args>
  std::unique_ptr<EventRecorder<Args...>> record(engine::Event<Args...>& event) {
    return std::make_unique<EventRecorder<Args...>>(event);
  }

 private:
  float frame_seconds_;
  std::filesystem::path dir_;
  LogWatcher log_;
  std::unique_ptr<engine::KeyValueStore> previous_store_;
  std::unique_ptr<engine::World> world_;
  engine::Vec2 pressed_at_;
};

}  // namespace testing_support
