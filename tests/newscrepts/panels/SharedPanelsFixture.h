#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/panels/SharedPanels.h"
#include "platform/Entity.h"
#include "platform/UiButton.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "tests/newscrepts/panels/ShowStateNames.h"
#include "tests/support/Harness.h"

namespace panels_test {

// The shared panels as the game builds them, in a headless world with the interface running.
class SharedPanels : public ::testing::Test {
 protected:
  engine::World& world() { return h.world(); }
  // Any live entity of that name, shown or not.
  engine::Entity& named(const std::string& name) {
    const engine::Ref<engine::Entity> e = world().find_any(name);
    if (!e) throw std::runtime_error("no entity named " + name);
    return *e;
  }
  std::string label(const std::string& button) {
    return named(button + "Label").get<engine::UiText>()->text;
  }
  bool click(const std::string& name) { return ui.click(named(name)); }
  // Long enough for any show or hide of the shared panels to finish.
  void settle() { h.seconds(1.0f); }

  testing_support::Harness h;
  engine::UiSystem& ui = world().add_system(std::make_unique<engine::UiSystem>());
  UIShared_Manager& holder = content::build_shared_panels(world());
  Pop_Panel& pop = *UIShared_Manager::PopUpPanel1();
  Pause_Pan& pause = *UIShared_Manager::PausePanel1();
};

}  // namespace panels_test
