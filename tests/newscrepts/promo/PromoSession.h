#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/JsonTree.h"
#include "content/promo/Promotions.h"
#include "engine/url/HeadlessUrlOpener.h"
#include "newscrepts/MainMenu/MMenuPanel.h"
#include "newscrepts/MainMenu/UI_Manager.h"
#include "newscrepts/SetBool.h"
#include "platform/Entity.h"
#include "platform/Random.h"
#include "platform/UiCanvas.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/UrlOpener.h"
#include "platform/World.h"
#include "settings/BuildSettings.h"
#include "tests/advertising/AdFixture.h"
#include "tests/support/Harness.h"

namespace promo_test {

// What a new launch of the game does to the prompt's state.
inline void new_launch() {
  SetBool::canShowPanel = true;
  SetBool::i = 0;
}

// A menu scene of the bare bones the promotions hang on (a canvas, the front screen and the
// menu's controller) with the prompt and the slot added, a second scene to leave for, the
// interface running and a fresh run of the game (SetBool as at launch).
class PromoSession : public ::testing::Test {
 protected:
  PromoSession() {
    new_launch();
    use_settings(ads_test::good_settings());
  }
  ~PromoSession() override {
    BuildSettings::use(BuildSettings());
    new_launch();
  }

  static void use_settings(const nlohmann::json& settings) {
    BuildSettings::use(BuildSettings::read(settings.dump(), "settings.json"));
  }
  static std::string address(const std::string& link) {
    return ads_test::good_settings()["store"][link].get<std::string>();
  }

  // Opens the menu, starting the session the first time and otherwise coming back from the
  // game scene; the prompt draws its moment from the random source seeded with `seed`.
  void open_menu(std::uint64_t seed = 1) {
    if (started_) {
      h.load("Main");
      engine::Random::seed(seed);
      h.load("MainMenu");
      return;
    }
    started_ = true;
    h.add_scene("MainMenu", [](engine::World& w) {
      engine::Entity& canvas = w.create("Canvas");
      canvas.add<engine::UiCanvas>();
      engine::Entity& front = w.create("MenuPanel", &canvas.transform());
      front.add<engine::UiRect>().stretch();
      front.add<MainMenu::MMenuPanel>();
      w.create("UIManager").add<MainMenu::UI_Manager>();
      content::add_promotions(canvas);
    });
    h.add_scene("Main", [](engine::World&) {});
    engine::Random::seed(seed);
    h.start();
  }
  // The moment the prompt draws when the random source is seeded with `seed`.
  static float first_show_after(std::uint64_t seed) {
    engine::Random::seed(seed);
    return engine::Random::range(1.0f, 60.0f);
  }
  // The first seed from 1 on whose moment falls in [from, to].
  static std::uint64_t seed_showing_between(float from, float to) {
    for (std::uint64_t seed = 1;; ++seed)
      if (const float at = first_show_after(seed); at >= from && at <= to) return seed;
  }

  engine::World& world() { return h.world(); }
  engine::Entity& named(const std::string& name) {
    const engine::Ref<engine::Entity> e = world().find_any(name);
    if (!e) throw std::runtime_error("no entity named " + name);
    return *e;
  }
  bool shown(const std::string& name) { return named(name).active_in_hierarchy(); }
  bool prompt_shown() { return shown("RateUsPanel"); }
  // Clicks as the player would, then lets a frame pass; false when nothing there takes it.
  bool click(const std::string& name) {
    const bool taken = ui.click(named(name));
    h.frames(1);
    return taken;
  }
  const std::vector<std::string>& opened() {
    return dynamic_cast<engine::HeadlessUrlOpener&>(engine::UrlOpener::of(world())).opened();
  }

  testing_support::Harness h;
  engine::UiSystem& ui = world().add_system(std::make_unique<engine::UiSystem>());

 private:
  bool started_ = false;
};

}  // namespace promo_test
