/*
 * A click asks for the opposite of the stored "music" setting, and the icon is then chosen by
 * reading that setting again, not from the click.
 */
#include "components/menu/MusicToggle.h"

#include "newscrepts/PlayerSettings.h"

namespace components {

bool MusicToggle::playing() { return PlayerSettings::Get("music") == "on"; }

void MusicToggle::on_click() {
  const bool on = !playing();
  if (!buttons)
    PlayerSettings::Set("music", on ? "on" : "off");
  else if (on)
    buttons->musicon();
  else
    buttons->musicoff();
  show();
}

void MusicToggle::show() {
  if (icon) icon->texture = playing() ? "icon_music" : "icon_music_off";
}

}  // namespace components
