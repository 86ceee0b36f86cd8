#pragma once
#include "newscrepts/Pause_Pan.h"
#include "platform/Entity.h"

namespace content {

// The shared pause panel under `canvas`, hidden: "PausePanel" with the title "PauseTitle" and
// its controls, in reveal order:
//   "PauseResumeButton"  closes the panel (Pause_Pan::OnClickCloseButton);
//   "PauseSoundSlot"     holding "PauseSoundButton", the sound switch (Button_Sound);
//   "PauseMusicSlot"     holding "PauseMusicButton", the music switch (MusicToggle);
//   "PauseSettingsSlot"  holding "PauseSettingsButton", which opens the settings panel;
//   "PauseKeysSlot"      holding "PauseKeysButton", which opens the card of keys;
//   "PauseMenuButton"    back to the menu (Pause_Pan::OnClickMenuButton).
Pause_Pan& build_pause_panel(engine::Entity& canvas);

}  // namespace content
