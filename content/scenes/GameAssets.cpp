#include "content/scenes/GameAssets.h"

#include <map>
#include <string>

#include "content/art/ArtCatalogue.h"
#include "content/sound/SoundCatalogue.h"
#include "platform/TextureCatalogue.h"

namespace content {

engine::Sprite sprite_of(std::string_view name) {
  if (engine::TextureCatalogue::contains(name)) return engine::TextureCatalogue::sprite(name);
  SpriteArt art = make_art(name);
  return engine::TextureCatalogue::add(std::string(name), std::move(art.image),
                                       {art.pivot_x, art.pivot_y}, art.pixels_per_unit, art.slice);
}

engine::AudioClip clip_of(std::string_view name) {
  // Synthesis takes a while, and every game scene asks again.
  static std::map<std::string, engine::AudioClip, std::less<>> made;
  if (const auto found = made.find(name); found != made.end()) return found->second;
  engine::AudioClip clip(std::string(name), make_sound(name));
  made.emplace(std::string(name), clip);
  return clip;
}

std::shared_future<engine::AudioClip> clip_in_background(std::string_view name) {
  static std::map<std::string, std::shared_future<engine::AudioClip>, std::less<>> pending;
  if (const auto found = pending.find(name); found != pending.end()) return found->second;
  std::string key(name);
  auto future = std::async(std::launch::async, [key] {
                  return engine::AudioClip(key, make_sound(key));
                }).share();
  pending.emplace(std::move(key), future);
  return future;
}

}  // namespace content
