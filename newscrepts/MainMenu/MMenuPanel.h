#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace MainMenu {

// The menu's front screen: the play control and a set of cards shown one at a time, a new one
// every 2 seconds for as long as the screen lives.
class MMenuPanel : public engine::Component {
 public:
  // Set in the scene; at least five. Only the first five are ever shown, in turn.
  std::vector<engine::Ref<engine::Entity>> card;
  // The card to show next.
  std::int32_t cardNo = 0;

  // Shows the mode panel.
  void _OnPlay();
  // Opens the featured game's page in the store.
  void velkoraLink();

 protected:
  void on_start() override;

 private:
  engine::Routine CardRhythm();
  void ShowCard();
};

}  // namespace MainMenu
