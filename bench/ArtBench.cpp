// What the generated content costs at start-up: every sprite, the sound effects, the music.
#include <benchmark/benchmark.h>

#include "content/art/ArtCatalogue.h"
#include "content/sound/SoundCatalogue.h"

namespace {

// One iteration makes every entry, so the time is that of the whole catalogue. DoNotOptimize keeps
// the compiler from dropping results nobody uses.
void BM_ArtCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    for (const content::ArtEntry& entry : content::art_catalogue()) {
      benchmark::DoNotOptimize(entry.make());
    }
  }
}
BENCHMARK(BM_ArtCatalogue)->Unit(benchmark::kMillisecond);

// The argument is an index into the catalogue; the label shows which entry a row of results
// belongs to.
void BM_Sprite(benchmark::State& state) {
  const content::ArtEntry& entry =
      content::art_catalogue()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(entry.name);
  for (auto _ : state) benchmark::DoNotOptimize(entry.make());
}
// DenseRange includes both ends, hence the minus one. The catalogue is asked for its size during
// static initialisation, before main runs.
BENCHMARK(BM_Sprite)
    ->DenseRange(0, static_cast<int>(content::art_catalogue().size()) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_Clip(benchmark::State& state) {
  const content::SoundEntry& entry =
      content::sound_catalogue()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(entry.name);
  for (auto _ : state) benchmark::DoNotOptimize(entry.make());
}
BENCHMARK(BM_Clip)
    ->DenseRange(0, static_cast<int>(content::sound_catalogue().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
