#pragma once
#include <future>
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

// The same clip, synthesised on a worker thread: a long clip (the music) need not hold up
// the first frame. The synthesis touches nothing but its own buffers. One per process.
std::shared_future<engine::AudioClip> clip_in_background(std::string_view name);

}  // namespace content
