#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Which SDL renderer draws the window. `automatic` takes the graphics card's when there is
// one and SDL's own software renderer where the only GL would itself run on the processor:
// there a software GL spends far more time (and a thread per core) on the same pictures.
enum class RendererChoice { automatic, gpu, software };

// "gpu", "software" or "auto"; anything else is nullopt.
std::optional<RendererChoice> renderer_choice_named(std::string_view name);

}  // namespace engine
