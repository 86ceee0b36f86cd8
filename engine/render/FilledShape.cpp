/*
 * Gives a shape its place in the drawing order.
 */
#include "platform/FilledShape.h"

#include "engine/render/CreationSerial.h"
#include "platform/SpriteLayers.h"

namespace engine {

FilledShape::FilledShape() : serial_(next_creation_serial()) {}

void FilledShape::set_sorting_layer(std::string_view name) {
  const int rank = SpriteLayers::rank_or_complain(name);
  // An unknown name is already logged; the old layer stays.
  if (rank < 0) return;
  layer_ = name;
  rank_ = rank;
}

}  // namespace engine
