#pragma once
#include <string>
#include <string_view>

#include "platform/AdBannerPosition.h"
#include "platform/AdError.h"
#include "platform/AdFormat.h"
#include "platform/AdReward.h"
#include "platform/Event.h"
#include "platform/System.h"

namespace engine {

class World;

// The ad-mediation service: it is started with a key and a user, loads and shows
// interstitial, rewarded and app-open advertisements, keeps a banner, and reports back
// through the events below. Every event names the ad unit it is about and is raised on the
// main thread inside the frame loop, never from within the call that caused it.
//
// The event data is transient: a handler that wants an identifier or an error later copies it.
class AdService : public System {
 public:
  using UnitEvent = Event<const std::string&>;
  using FailureEvent = Event<const std::string&, const AdError&>;

  struct InterstitialEvents {
    UnitEvent loaded;
    FailureEvent load_failed;
    UnitEvent displayed;
    FailureEvent display_failed;
    UnitEvent clicked;
    UnitEvent hidden;
  };
  struct RewardedEvents {
    UnitEvent loaded;
    FailureEvent load_failed;
    UnitEvent displayed;
    FailureEvent display_failed;
    UnitEvent clicked;
    UnitEvent revenue_paid;
    UnitEvent hidden;
    Event<const std::string&, const AdReward&> reward_received;
  };
  struct AppOpenEvents {
    UnitEvent loaded;
    UnitEvent displayed;
    UnitEvent hidden;
  };
  struct BannerEvents {
    UnitEvent loaded;
    FailureEvent load_failed;
    UnitEvent clicked;
    UnitEvent revenue_paid;
    UnitEvent expanded;
    UnitEvent collapsed;
  };

  // The world's ad service; the simulated network with its default settings when none was
  // installed.
  static AdService& of(World& world);

  // Raised once initialisation has finished.
  Event<> initialised;
  InterstitialEvents interstitial;
  RewardedEvents rewarded;
  AppOpenEvents app_open;
  BannerEvents banner;

  // The key the service is licensed under. It is a secret: no implementation logs, shows or
  // keeps a copy of it beyond what talking to the network needs.
  virtual void set_key(std::string_view key) = 0;
  virtual void set_user(std::string_view user) = 0;
  // Starts initialisation, which runs in the background; loads may be asked for at once.
  virtual void start() = 0;

  void load_interstitial(const std::string& unit) { load(AdFormat::Interstitial, unit); }
  void load_rewarded(const std::string& unit) { load(AdFormat::Rewarded, unit); }
  void load_app_open(const std::string& unit) { load(AdFormat::AppOpen, unit); }
  // True only when a loaded advertisement of that unit can be shown now.
  bool interstitial_ready(const std::string& unit) const {
    return ready(AdFormat::Interstitial, unit);
  }
  bool rewarded_ready(const std::string& unit) const { return ready(AdFormat::Rewarded, unit); }
  bool app_open_ready(const std::string& unit) const { return ready(AdFormat::AppOpen, unit); }
  // Shows the loaded advertisement; placement and custom data may be empty.
  void show_interstitial(const std::string& unit, std::string_view placement = {},
                         std::string_view custom_data = {}) {
    show(AdFormat::Interstitial, unit, placement, custom_data);
  }
  void show_rewarded(const std::string& unit, std::string_view placement = {},
                     std::string_view custom_data = {}) {
    show(AdFormat::Rewarded, unit, placement, custom_data);
  }
  void show_app_open(const std::string& unit, std::string_view placement = {},
                     std::string_view custom_data = {}) {
    show(AdFormat::AppOpen, unit, placement, custom_data);
  }

  // Creates the banner, which starts loading by itself and stays hidden until shown.
  virtual void create_banner(const std::string& unit, AdBannerPosition position) = 0;
  virtual void show_banner(const std::string& unit) = 0;
  virtual void hide_banner(const std::string& unit) = 0;
  virtual void destroy_banner(const std::string& unit) = 0;

 protected:
  // The full-screen formats (interstitial, rewarded, app-open) share one way in.
  virtual void load(AdFormat format, const std::string& unit) = 0;
  virtual bool ready(AdFormat format, const std::string& unit) const = 0;
  virtual void show(AdFormat format, const std::string& unit, std::string_view placement,
                    std::string_view custom_data) = 0;
};

}  // namespace engine
