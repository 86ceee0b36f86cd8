#include "content/menu/MusicToggle.h"

#include "newscrepts/SoundManager.h"

namespace content {

bool MusicToggle::playing() {
  const engine::Ref<SoundManager> holder = SoundManager::instance();
  return holder && holder->music && holder->music->playing();
}

void MusicToggle::on_click() {
  if (!buttons) return;
  if (playing())
    buttons->musicoff();
  else
    buttons->musicon();
  show();
}

void MusicToggle::show() {
  if (icon) icon->texture = playing() ? "icon_music" : "icon_music_off";
}

}  // namespace content
