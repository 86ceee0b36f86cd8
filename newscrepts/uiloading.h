#pragma once
#include <vector>

#include "newscrepts/StaggeredReveal.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"

// Pops in the buttons of the pause panel when the game is paused.
class uiloading : public engine::Component {
 public:
  // Set in the scene, in reveal order.
  std::vector<engine::Ref<engine::Entity>> pausebtn;

  // Reveals `pausebtn` at their natural size.
  void Pause();

 private:
  engine::Routine itemsPause();

  StaggeredReveal reveal_;
};
