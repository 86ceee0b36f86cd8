#include "newscrepts/Button_Sound.h"

#include "newscrepts/Audio_Manager.h"
#include "platform/Entity.h"
#include "platform/UiImage.h"

void Button_Sound::on_create() {
  _btn = entity().get<engine::UiButton>();
  ShowPicture(Audio_Manager::_SoundEnable());
}

void Button_Sound::on_enable() {
  // The switch may have changed while we were hidden (the menu has a toggle of its own); a
  // stale picture would promise the opposite of what the next click does.
  ShowPicture(Audio_Manager::_SoundEnable());
  // Unsubscribed on disable, so the handler never outlives this component.
  stateChanged_ = Audio_Manager::_SStateChanged.subscribe([this](bool on) { ShowPicture(on); });
}

void Button_Sound::on_disable() { stateChanged_.reset(); }

void Button_Sound::on_click() { Audio_Manager::_SoundEnable(!Audio_Manager::_SoundEnable()); }

void Button_Sound::ShowPicture(bool on) {
  if (!_btn) return;
  if (auto image = _btn->entity().get<engine::UiImage>()) {
    image->texture = _soundOnandOFFBtn[on ? 0 : 1];
  }
}
