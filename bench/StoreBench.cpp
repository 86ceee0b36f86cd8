#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SqliteStore.h"

namespace {

// A store file in a directory of its own, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "decant-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    store_ = engine::SqliteStore::open(dir_ / "store.sqlite3");
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  // Only once on_disk() has said yes.
  engine::KeyValueStore& get() { return *store_; }
  bool on_disk() const { return dynamic_cast<engine::SqliteStore*>(store_.get()) != nullptr; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::KeyValueStore> store_;
};

// One committed upsert of an existing key: what winning a level costs.
void BM_StoreSetInt(benchmark::State& state) {
  BenchStore store;
  if (!store.on_disk()) return state.SkipWithError("no store file could be opened");
  int value = 0;
  for (auto _ : state) store.get().set_int("Easy_Level_Complete", ++value);
}
BENCHMARK(BM_StoreSetInt);

// One read: every progress query of the level grid does this.
void BM_StoreGetInt(benchmark::State& state) {
  BenchStore store;
  if (!store.on_disk()) return state.SkipWithError("no store file could be opened");
  store.get().set_int("Easy_Level_Complete", 42);
  for (auto _ : state) benchmark::DoNotOptimize(store.get().get_int("Easy_Level_Complete"));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
