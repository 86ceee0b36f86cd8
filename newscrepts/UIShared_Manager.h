#pragma once
#include "newscrepts/Pause_Pan.h"
#include "newscrepts/Pop_Panel.h"
#include "newscrepts/Singleton.h"
#include "platform/Ref.h"

// Holds the pop-up and the pause panel that every scene shares, with the settings panel and
// the card of keys; they live as long as it does.
class UIShared_Manager : public Singleton<UIShared_Manager> {
 public:
  engine::Ref<Pop_Panel> popUpPanel;
  engine::Ref<Pause_Pan> pausePanel;
  engine::Ref<Show_Hid> settingsPanel;
  engine::Ref<Show_Hid> keysPanel;

  // The shared pop-up; MissingValue when there is no UIShared_Manager.
  static engine::Ref<Pop_Panel> PopUpPanel1();
  // The shared pause panel, or empty when there is no UIShared_Manager.
  static engine::Ref<Pause_Pan> PausePanel1();
  // True while one of the shared panels is on screen, closing ones included: the board reads
  // the pointer itself and takes no taps then.
  static bool ModalOpen();
};
