#pragma once
#include <filesystem>
#include <memory>

#include "platform/KeyValueStore.h"

namespace engine {

// The player's store as the game runs it: DataDir::kStoreFile in the data directory
// (`data_dir_override` when not empty, see DataDir), or, when no directory or file can
// be had, an in-memory store with the reason logged. Never fails.
std::unique_ptr<KeyValueStore> open_player_store(const std::filesystem::path& data_dir_override);

}  // namespace engine
