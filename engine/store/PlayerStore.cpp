/*
 * Falls back to memory here only when there is no data directory, whose cause DataDir::prepare has
 * already logged; SqliteStore::open handles a file that cannot be opened.
 */
#include "engine/store/PlayerStore.h"

#include "engine/store/DataDir.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "platform/Log.h"

namespace engine {

std::unique_ptr<KeyValueStore> open_player_store(const std::filesystem::path& data_dir_override) {
  if (const auto dir = DataDir::prepare(data_dir_override))
    return SqliteStore::open(*dir / DataDir::kStoreFile);
  Log::error("Progress is kept in memory only and will be lost on exit");
  return std::make_unique<MemoryStore>();
}

}  // namespace engine
