#pragma once
#include <cstdint>

namespace engine {

// A number that grows with every renderer and tap area made, so "made later" is a plain
// comparison that survives entities being destroyed and the world's list being compacted.
std::uint64_t next_creation_serial();

}  // namespace engine
