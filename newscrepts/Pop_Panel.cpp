#include "newscrepts/Pop_Panel.h"

#include "base/Errors.h"
#include "platform/Entity.h"

void Pop_Panel::MViewModel(const ViewModel& v) {
  if (v.Buttons1.size() > _buttons.size()) throw engine::GameError("Too Many Buttons");
  _titleTxt->text = v.Title1;
  _messageTxt->text = v.Message1;
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    engine::UiButton& button = *_buttons[i];
    const bool used = i < v.Buttons1.size();
    button.entity().set_active(used);
    // A hidden slot keeps what it had; it cannot be clicked while hidden.
    if (!used) continue;
    button.remove_all_listeners();
    button.add_listener([self = engine::make_ref(*this), action = v.Buttons1[i].Callback] {
      if (Pop_Panel* panel = self.get()) panel->OnClickButton(action);
    });
    // The pop-up may still be hidden, so the label is looked for among inactive children too.
    if (auto label = button.entity().get_in_children<engine::UiText>(true))
      label->text = v.Buttons1[i].Title1;
  }
  _mViewModel = v;
}

void Pop_Panel::Info(const std::string& title1, const std::string& message1,
                     std::function<void()> onClose) {
  MViewModel({title1, message1, {{"Ok", std::move(onClose)}}});
  Show1(true, nullptr);
}

void Pop_Panel::Confirmation(const std::string& title, const std::string& message,
                             std::function<void(bool)> callback) {
  auto answer = [&callback](bool yes) -> std::function<void()> {
    if (!callback) return nullptr;
    return [callback, yes] { callback(yes); };
  };
  MViewModel({title, message, {{"No", answer(false)}, {"Yes", answer(true)}}});
  Show1(true, nullptr);
}

void Pop_Panel::OnClickButton(const std::function<void()>& action) {
  // A second tap while the pop-up is already closing would run an action twice (a "Yes"
  // confirmed twice); the first tap has answered.
  if (_CurrentShowState() == Show_State::_HideAnimation2) return;
  Hide1(true, nullptr);
  if (action) action();
}
