/*
 * Plays the shared click clip at the control's own position, after the global sound switch and
 * then the control's own test have allowed it.
 */
#include "content/ui/ClickSound.h"

#include "content/scenes/GameAssets.h"
#include "newscrepts/Audio_Manager.h"
#include "platform/AudioBackend.h"
#include "platform/Entity.h"
#include "platform/World.h"

namespace content {

void ClickSound::on_click() {
  if (!Audio_Manager::_SoundEnable()) return;
  if (audible && !audible()) return;
  engine::AudioBackend::of(world()).play_once(clip_of("click"), transform().position(), 0.8f);
}

}  // namespace content
