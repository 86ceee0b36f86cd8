#include "content/menu/MusicToggle.h"

#include "newscrepts/SoundManager.h"

namespace content {

bool MusicToggle::playing() {
  const engine::Ref<SoundManager> holder = SoundManager::instance();
  if (!holder || !holder->music) return false;
  // Music still being synthesised counts as playing when it is meant to start on arrival.
  const auto& music = *holder->music;
  return music.playing() || (!music.clip() && music.play_on_enable());
}

void MusicToggle::on_click() {
  const bool on = playing();
  if (buttons) {
    if (on)
      buttons->musicoff();
    else
      buttons->musicon();
  } else if (const engine::Ref<SoundManager> holder = SoundManager::instance()) {
    // The pause panel outlives the menu and its button controller, so it goes to the music
    // holder itself.
    if (on)
      holder->Offmusic();
    else
      holder->onmusic();
  }
  show();
}

void MusicToggle::show() {
  if (icon) icon->texture = playing() ? "icon_music" : "icon_music_off";
}

}  // namespace content
