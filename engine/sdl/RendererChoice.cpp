/*
 * Maps a renderer option's text to its enum value by exact, case-sensitive comparison, so "GPU"
 * gives nullopt.
 */
#include "engine/sdl/RendererChoice.h"

namespace engine {

std::optional<RendererChoice> renderer_choice_named(std::string_view name) {
  if (name == "auto") return RendererChoice::automatic;
  if (name == "gpu") return RendererChoice::gpu;
  if (name == "software") return RendererChoice::software;
  return std::nullopt;
}

}  // namespace engine
