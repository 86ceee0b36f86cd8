#pragma once
#include <functional>
#include <string>
#include <vector>

#include "newscrepts/Show_Hid.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

// The general pop-up: a title, a message and a row of buttons, filled from a view model.
// Its content changes only when a view model is applied; showing and hiding keep it.
class Pop_Panel : public Show_Hid {
 public:
  struct ViewModel {
    struct Button {
      std::string Title1;
      // Runs after the pop-up has started to hide; may be empty.
      std::function<void()> Callback;
    };
    std::string Title1;
    std::string Message1;
    // In slot order; at most as many as the pop-up has slots.
    std::vector<Button> Buttons1;
  };

  engine::Ref<engine::UiText> _titleTxt;
  engine::Ref<engine::UiText> _messageTxt;
  // The button slots in display order; each has a text widget among its children.
  std::vector<engine::Ref<engine::UiButton>> _buttons;

  // The content last applied.
  ViewModel MViewModel() const { return _mViewModel; }
  // Shows the first slots, one per button of `v`, each now running only its newest action,
  // and hides the rest. More buttons than slots fails with "Too Many Buttons" before any change.
  void MViewModel(const ViewModel& v);

  // One "Ok" button that closes the pop-up and runs `onClose` (may be empty); shown at once.
  void Info(const std::string& title1, const std::string& message1, std::function<void()> onClose);
  // "No" in slot 0 and "Yes" in slot 1, passing false and true to `callback` (may be empty).
  void Confirmation(const std::string& title, const std::string& message,
                    std::function<void(bool)> callback);

 private:
  // What every visible button does: hide with the animation, then run `action` at once.
  void OnClickButton(const std::function<void()>& action);

  ViewModel _mViewModel;
};
