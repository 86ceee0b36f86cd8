#pragma once
#include <vector>

#include "newscrepts/StaggeredReveal.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"

// Pops in the buttons of the level-completion panel once the panel has finished showing.
class uiComplete : public engine::Component {
 public:
  // Set in the scene, in reveal order.
  std::vector<engine::Ref<engine::Entity>> Completebtn;

  // Reveals `Completebtn` at their natural size.
  void Complete();

 private:
  engine::Routine itemsComplete();

  StaggeredReveal reveal_;
};
