#pragma once
#include "platform/Component.h"

// Asks for an interstitial advertisement when its object comes into play.
class ads : public engine::Component {
 protected:
  void on_start() override;
};
