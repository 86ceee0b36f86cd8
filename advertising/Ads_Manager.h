#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "settings/SdkKey.h"

// The game's one advertising controller. It starts the ad service, keeps an interstitial, a
// rewarded and an app-open advertisement loaded (retrying failed loads of the first two after
// 2, 4, 8 ... 64 seconds), keeps the banner, shows what other screens ask for when it is
// ready, and grants earned rewards according to the reward flags of the screens that asked.
//
// The first controller is kept across scenes; a later one asks for the app-open
// advertisement once, as every controller does when enabled, and then removes itself. With
// unsound build settings every request is quietly ignored.
class Ads_Manager : public engine::Component {
 public:
  // Failed interstitial loads since the last one that succeeded.
  std::int32_t retryAttempt = 0;
  std::string adUnitId;
  std::string RewardedAdUnitId;
  // Failed rewarded loads since the last one that succeeded.
  std::int32_t RewardedRetryAttempt = 0;
  const std::string BannerAdUnitId;
  const std::string AppOpenAdUnitId;
  // From the moment an app-open advertisement is displayed until it is closed.
  bool isAppOpenShowing = false;

  // Takes the ad units and the key from the build settings.
  Ads_Manager();

  // What an earned reward does for the game, run just before the controller logs the reward.
  // The screens that ask for rewards own their flags and what the flags stand for, so the game
  // sets this; the controller only knows when a reward has been earned.
  static inline std::function<void(engine::World&)> RewardHook;

  // The one live controller, or empty.
  static engine::Ref<Ads_Manager> instance() { return instance_; }

  // Each shows its advertisement when one is ready, and otherwise only asks for a load.
  void ShowInterstitialAds();
  void ShowRewardedAds();
  void ShowAppOpenAd();
  // Whether a rewarded advertisement could be shown now; false while the ads are off.
  bool RewardedReady();
  void ShowBannerAd();
  void HideBannerAd();
  void DestroyBannerAd();

  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpenAd();

  // Start-up steps of each format: subscribe its events, then ask for the first load.
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeAppOpenAd();

 protected:
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_destroy() override;

 private:
  // The ad service, or nullptr when the ads are off.
  engine::AdService* sdk();
  void InitializeBannerAds(engine::AdService& sdk);
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnAppOpenDisplayed();
  void OnAppOpenHidden();
  void OnRewardReceived();

  static inline engine::Ref<Ads_Manager> instance_;

  bool adsOn_;
  SdkKey sdkKey_;
  std::string userId_;
  std::vector<engine::Subscription> subscriptions_;
};
