#include "content/scenes/GameAssets.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "content/art/ArtCatalogue.h"
#include "content/sound/SoundCatalogue.h"
#include "engine/cache/CacheFile.h"
#include "engine/cache/SoundCache.h"
#include "platform/TextureCatalogue.h"

namespace content {

engine::Sprite sprite_of(std::string_view name) {
  if (engine::TextureCatalogue::contains(name)) return engine::TextureCatalogue::sprite(name);
  SpriteArt art = make_art(name);
  return engine::TextureCatalogue::add(std::string(name), std::move(art.image),
                                       {art.pivot_x, art.pivot_y}, art.pixels_per_unit, art.slice);
}

namespace {

// Clips made so far; a worker thread adds the ones it synthesised, hence the lock.
std::mutex clips_lock;
std::map<std::string, engine::AudioClip, std::less<>>& made_clips() {
  static std::map<std::string, engine::AudioClip, std::less<>> made;
  return made;
}

std::optional<engine::AudioClip> made_clip(std::string_view name) {
  const std::lock_guard lock(clips_lock);
  const auto found = made_clips().find(name);
  if (found == made_clips().end()) return std::nullopt;
  return found->second;
}

// Synthesis costs far more than reading back what an earlier run of this program made.
engine::SoundSamples synthesise(std::string_view name) {
  const std::string key = engine::CacheFile::program_key();
  const auto file =
      engine::CacheFile::file_for_this_program("sound-" + std::string(name) + ".cache");
  if (file)
    if (auto cached = engine::SoundCache::load(*file, key)) return std::move(*cached);
  engine::SoundSamples made = make_sound(name);
  if (file) engine::SoundCache::save(*file, key, made);
  return made;
}

// A long clip whose cache is on disk is read back only when first played: a game that is
// muted or has its music off never holds it. Without a cache it is made now, off the main
// thread, and kept.
engine::AudioClip made_when_played(const std::string& name) {
  const auto file = engine::CacheFile::file_for_this_program("sound-" + name + ".cache");
  std::error_code ec;
  if (file && std::filesystem::exists(*file, ec))
    return engine::AudioClip(name, [name] { return synthesise(name); });
  return engine::AudioClip(name, synthesise(name));
}

engine::AudioClip keep(engine::AudioClip clip) {
  const std::lock_guard lock(clips_lock);
  return made_clips().emplace(clip.name(), clip).first->second;
}

}  // namespace

engine::AudioClip clip_of(std::string_view name) {
  // Synthesis takes a while, and every game scene asks again.
  if (auto clip = made_clip(name)) return *clip;
  return keep(engine::AudioClip(std::string(name), synthesise(name)));
}

std::shared_future<engine::AudioClip> clip_in_background(std::string_view name) {
#ifdef __EMSCRIPTEN__
  // A page runs on one thread, where a worker would never start: the clip is made now.
  constexpr bool kWorkers = false;
#else
  constexpr bool kWorkers = true;
#endif
  if (auto clip = made_clip(name); clip || !kWorkers) {
    std::promise<engine::AudioClip> ready;
    ready.set_value(clip ? *clip : clip_of(name));
    return ready.get_future().share();
  }
  // Whoever holds the future waits for the worker when it lets go, so the worker never
  // outlives the session that asked for it.
  return std::async(std::launch::async,
                    [key = std::string(name)] { return keep(made_when_played(key)); })
      .share();
}

}  // namespace content
