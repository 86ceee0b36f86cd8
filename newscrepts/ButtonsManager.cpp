/*
 * Starts the menu's two button reveals as routines and passes music requests on to the
 * SoundManager. Each reveal has its own StaggeredReveal, while the music holder is looked up by
 * entity name on every request, so no reference to it is kept between calls.
 */
#include "newscrepts/ButtonsManager.h"

#include "advertising/Ads_Manager.h"
#include "newscrepts/SoundManager.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

// Gives an empty reference, after logging, both when the entity is absent and when it lacks the
// component, so callers need a single test.
engine::Ref<SoundManager> music_holder(const engine::World& world) {
  const engine::Ref<engine::Entity> holder = world.find("SoundManager");
  const engine::Ref<SoundManager> manager =
      holder ? holder->get<SoundManager>() : engine::Ref<SoundManager>();
  if (!manager) engine::Log::info("There is no SoundManager with the music to switch");
  return manager;
}

}  // namespace

void ButtonsManager::on_start() {
  run(itemsAnimations());
  // Without an ads manager the buttons still pop in and no banner is asked for.
  if (const engine::Ref<Ads_Manager> ads = Ads_Manager::instance()) ads->ShowBannerAd();
}

void ButtonsManager::mainAnim() { run(itemsAnimations()); }

void ButtonsManager::diffucuty() { run(itemsdiff()); }

engine::Routine ButtonsManager::itemsAnimations() { return itemsReveal_.Run(items, 0.6f, 0.6f); }

engine::Routine ButtonsManager::itemsdiff() { return diffReveal_.Run(diff, 1.0f, 1.0f); }

void ButtonsManager::musicon() {
  if (const engine::Ref<SoundManager> manager = music_holder(world())) manager->onmusic();
}

void ButtonsManager::musicoff() {
  if (const engine::Ref<SoundManager> manager = music_holder(world())) manager->Offmusic();
}
