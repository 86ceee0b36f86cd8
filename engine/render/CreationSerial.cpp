/*
 * Counts up from 1 in one sequence shared by every caller.
 */
#include "engine/render/CreationSerial.h"

namespace engine {

std::uint64_t next_creation_serial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace engine
