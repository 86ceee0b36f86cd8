#pragma once
#include "base/Errors.h"

namespace engine {

// No window can be opened here (no display, or SDL picked a driver that shows nothing).
// The message is one line and tells the player about --headless.
class DisplayUnavailable : public GameError {
 public:
  using GameError::GameError;
};

}  // namespace engine
