#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "newscrepts/SSimple_Coroutine.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

// A per-frame hook with a little work of its own, like a bobbing sprite.
class Drifter : public engine::Component {
 protected:
  void on_frame() override {
    transform().set_local_position(transform().local_position() +
                                   engine::Vec3{0, engine::Time::delta() * 0.01f, 0});
  }
};

// Moves its entity back and forth for good: each trip's end callback starts the next, so
// the frame always carries the same number of running tweens, restarts included.
class Shuttle {
 public:
  Shuttle(engine::Entity& e, engine::Vec3 a, engine::Vec3 b)
      : entity_(e.ref()), runner_(SSimple_Coroutine::Create(e.ref(), false)), a_(a), b_(b) {}

  void go() {
    const engine::Vec3 from = forward_ ? a_ : b_;
    const engine::Vec3 to = forward_ ? b_ : a_;
    forward_ = !forward_;
    runner_->MoveTowards(
        from, to,
        [e = entity_](engine::Vec3 p) {
          if (engine::Entity* entity = e.get()) entity->transform().set_position(p);
        },
        [this] { go(); }, 3.0f);
  }

 private:
  engine::Ref<engine::Entity> entity_;
  engine::Ref<SSimple_Coroutine> runner_;
  engine::Vec3 a_, b_;
  bool forward_ = true;
};

// One frame of the loop: `range(0)` entities with a per-frame hook and `range(1)` tweens.
void BM_FrameLoop(benchmark::State& state) {
  const int hooked = static_cast<int>(state.range(0));
  const int tweens = static_cast<int>(state.range(1));
  engine::World world;
  for (int i = 0; i < hooked; ++i) world.create("Drifter").add<Drifter>();
  std::vector<std::unique_ptr<Shuttle>> shuttles;
  for (int i = 0; i < tweens; ++i) {
    const float x = static_cast<float>(i % 20);
    // Trips of 1 to 2 seconds, so a few restart in most frames.
    const float length = 3.0f + static_cast<float>(i % 7) * 0.5f;
    shuttles.push_back(std::make_unique<Shuttle>(world.create("Shuttle"), engine::Vec3{x, 0, 0},
                                                 engine::Vec3{x, length, 0}));
    shuttles.back()->go();
  }
  world.step(1 / 60.f);
  for (auto _ : state) world.step(1 / 60.f);
  if (world.routines().running_count() != static_cast<std::size_t>(tweens))
    state.SkipWithError("a tween stopped running");
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The time column is the cost of one frame.
BENCHMARK(BM_FrameLoop)
    ->ArgNames({"hooked", "tweens"})
    ->Args({1000, 200})
    ->Args({1000, 0})
    ->Args({0, 200});

}  // namespace
