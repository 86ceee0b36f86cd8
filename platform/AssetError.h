#pragma once
#include "base/Errors.h"

namespace engine {

// An asset that could not be read; the message names the file and the reason.
class AssetError : public GameError {
 public:
  using GameError::GameError;
};

}  // namespace engine
