#pragma once
#include <vector>

#include "newscrepts/StaggeredReveal.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"

// The menu's button controller: it pops in the main buttons when the menu opens (then puts
// up the banner), pops in the difficulty buttons on request, and starts and stops the music.
class ButtonsManager : public engine::Component {
 public:
  // Set in the scene, in reveal order.
  std::vector<engine::Ref<engine::Entity>> items;
  std::vector<engine::Ref<engine::Entity>> diff;

  // Reveals `items`; they end at 0.6 of their natural size.
  void mainAnim();
  // Reveals `diff` at their natural size.
  void diffucuty();
  // Play and stop the music of the entity "SoundManager".
  void musicon();
  void musicoff();

 protected:
  void on_start() override;

 private:
  engine::Routine itemsAnimations();
  engine::Routine itemsdiff();

  StaggeredReveal itemsReveal_;
  StaggeredReveal diffReveal_;
};
