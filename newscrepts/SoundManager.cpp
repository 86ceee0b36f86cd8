#include "newscrepts/SoundManager.h"

#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"

void SoundManager::on_create() {
  if (!instance_) {
    instance_ = engine::make_ref(*this);
    entity().keep_across_scenes();
    return;
  }
  // The entity goes only at the end of the frame; disabling the newcomer's own source now
  // keeps a second copy of the music from sounding meanwhile.
  if (music) music->set_enabled(false);
  world().destroy(entity());
}

void SoundManager::onmusic() {
  if (!music) {
    engine::Log::info("SoundManager has no music source; there is nothing to play");
    return;
  }
  // The wish is kept on the source too, so music still being made starts only if wanted.
  music->set_play_on_enable(true);
  music->play();
}

void SoundManager::Offmusic() {
  if (!music) return;
  music->set_play_on_enable(false);
  music->stop();
}
