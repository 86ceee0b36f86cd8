#pragma once
#include "platform/Component.h"

// Offers, as the game scene comes up, to take up the board the player left part-way through
// this level, through the shared pop-up: slot 0 goes on with it, slot 1 starts the level
// again and forgets it. Without a saved board of the level it does nothing at all.
class ResumeOffer : public engine::Component {
 public:
  static constexpr const char* kContinue = "Continue where you left off";
  static constexpr const char* kStartAgain = "Start again";

  // The offer is on the shared pop-up, shown and not on its way out.
  static bool Shown();

 protected:
  void on_start() override;
  // An offer still open when its scene goes would be read as one about the next level.
  void on_destroy() override;
};
