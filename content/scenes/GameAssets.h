#pragma once
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/Sprite.h"

namespace content {

// The generated sprite of that name, painted and put into the texture catalogue the first
// time it is asked for (and again if the catalogue was emptied since). An unknown name
// raises engine::KeyNotFound naming it.
engine::Sprite sprite_of(std::string_view name);

// The synthesised clip of that name, made once per process; copies share the samples. An
// unknown name raises engine::KeyNotFound naming it.
engine::AudioClip clip_of(std::string_view name);

}  // namespace content
