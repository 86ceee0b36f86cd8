#pragma once
#include "platform/Component.h"

// Asks for the app-open advertisement every time its object is enabled.
class AppOpenscript : public engine::Component {
 protected:
  void on_enable() override;
};
