#pragma once
#include "platform/Component.h"

// The splash scene's one behaviour: it moves on to the menu in its first frame.
class Main_Splash : public engine::Component {
 protected:
  void on_start() override;
};
