#pragma once
#include "platform/System.h"

// Lays out every bottle's look once the frame's routines have moved the bottles, so what is
// drawn follows the pour of this very frame.
class BottleLooks : public engine::System {
 public:
  void late(engine::World& world) override;
};
