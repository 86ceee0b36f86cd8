#pragma once
#include <string>

#include "platform/UrlOpener.h"

namespace engine {

// Opens accepted addresses with the desktop's handler (SDL starts it without a shell).
class SdlUrlOpener : public UrlOpener {
 protected:
  void launch(const std::string& address) override;
};

}  // namespace engine
