#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiButton.h"

// The cross-promotion slot: four buttons, one per promoted game, of which exactly one shows at
// a time. A click opens that game's store page and moves the slot on to the next game, after
// the fourth back to the first. It starts at the first game every time it comes into play.
class buttoManager : public engine::Component {
 public:
  // Set in the scene; button k opens promoted game k.
  engine::Ref<engine::UiButton> button1;
  engine::Ref<engine::UiButton> button2;
  engine::Ref<engine::UiButton> button3;
  engine::Ref<engine::UiButton> button4;

  void OnButton1Click() { OnButtonClick(1); }
  void OnButton2Click() { OnButtonClick(2); }
  void OnButton3Click() { OnButtonClick(3); }
  void OnButton4Click() { OnButtonClick(4); }

 protected:
  void on_start() override;

 private:
  std::array<engine::Ref<engine::UiButton>, 4> buttons() const {
    return {button1, button2, button3, button4};
  }
  // Opens game `k` (1 to 4) and shows the button after it.
  void OnButtonClick(int k);
  static void SetShown(const engine::Ref<engine::UiButton>& button, bool shown);
};
