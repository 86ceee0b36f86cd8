#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "advertising/Ads_Manager.h"
#include "base/JsonTree.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "settings/BuildSettings.h"
#include "tests/support/Harness.h"

namespace ads_test {

inline const std::string kKey =
    "Zq3_kT9vLm2Xr8Wn4Yb7Hc1Jd6Fg5Ps0Qa_Ue3Io9Ky2Tl8Mz7Nx4Cv1Bw6Er5Ty0Ui_Op3As9Df2Gh8Jk7Ll4";
inline const std::string kInterstitial = "1a2b3c4d5e6f7081";
inline const std::string kRewarded = "0f1e2d3c4b5a6978";
inline const std::string kBanner = "a1b2c3d4e5f60718";
inline const std::string kAppOpen = "9e8d7c6b5a4f3e2d";

// A sound settings document; tests break one value at a time.
inline nlohmann::json good_settings() {
  return {{"sdk_key", kKey},
          {"user_id", "USER_ID"},
          {"ad_units",
           {{"interstitial", kInterstitial},
            {"rewarded", kRewarded},
            {"banner", kBanner},
            {"app_open", kAppOpen}}},
          {"store",
           {{"own_page", "https://store.example.com/apps/decant"},
            {"promoted_1", "https://store.example.com/apps/one"},
            {"promoted_2", "https://store.example.com/apps/two"},
            {"promoted_3", "https://store.example.com/apps/three"},
            {"promoted_4", "https://store.example.com/apps/four"},
            {"featured", "https://store.example.com/apps/featured"},
            {"developer_page", "https://store.example.com/developers/decant"}}}};
}

// A session with the simulated network installed (every load finds an ad at once unless a
// test says otherwise) and the sound settings in force.
class AdSession : public ::testing::Test {
 protected:
  AdSession() { BuildSettings::use(BuildSettings::read(good_settings().dump(), "settings.json")); }
  ~AdSession() override { BuildSettings::use(BuildSettings()); }

  engine::World& world() { return h.world(); }

  // Starts a session whose first scene holds the controller, with two plain scenes to go to.
  void start_with_controller() {
    h.add_scene("Splash", [](engine::World& w) { w.create("Ads_Manager").add<Ads_Manager>(); });
    h.add_scene("MainMenu", [](engine::World&) {});
    h.add_scene("Main", [](engine::World&) {});
    h.start();
  }
  Ads_Manager& controller() { return *Ads_Manager::instance(); }

  // How often the game has asked for `request` ("load interstitial 1a2b...").
  int asked(const std::string& request) const {
    int n = 0;
    for (const auto& r : net.requests()) n += r == request;
    return n;
  }
  // Plays frames until the game asks for `request` again and returns the game seconds that
  // took; -1 after `limit` seconds without it.
  double seconds_until_asked(const std::string& request, double limit = 100) {
    const int before = asked(request);
    const double from = engine::Time::now();
    while (asked(request) == before) {
      if (engine::Time::now() - from > limit) return -1;
      h.frames(1);
    }
    return engine::Time::now() - from;
  }

  // How many log lines read exactly `text`.
  int lines(const std::string& text) {
    const auto all = h.log().texts();
    return static_cast<int>(std::count(all.begin(), all.end(), text));
  }

  testing_support::Harness h;
  engine::SimulatedAdNetwork& net = world().add_system(std::make_unique<engine::SimulatedAdNetwork>(
      world(), engine::SimulatedAdNetwork::Settings{1.0, 0.0, 0.0, 7}));
};

inline std::string load_of(const std::string& format, const std::string& unit) {
  return "load " + format + " " + unit;
}

}  // namespace ads_test
