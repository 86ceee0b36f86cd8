/*
 * Moves each full-screen format through a cycle of loading, showing and loading again, driven by
 * the service's events. on_create settles which controller stays, and on_start subscribes to the
 * events and asks for the first loads. For interstitial and rewarded ads, a successful load clears
 * the failure count and a failed one schedules another try. Closing an ad asks for the next. The
 * service is reached through sdk(), whose null result turns a request into nothing while ads are
 * off.
 */
#include "advertising/Ads_Manager.h"

#include <algorithm>

#include "platform/Entity.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "settings/BuildSettings.h"

namespace {

// 2, 4, 8, 16, 32, then 64 seconds for every later failure in a row.
float RetryDelay(std::int32_t attempt) {
  // Both callers raise their count first, so the smallest attempt passed is 1, giving 1 << 1 = 2.
  // The clamp holds the exponent at 6; without it a long run of failures would shift past the
  // width of an int.
  return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

}  // namespace

Ads_Manager::Ads_Manager()
    : adUnitId(BuildSettings::current().ad_units().interstitial),
      RewardedAdUnitId(BuildSettings::current().ad_units().rewarded),
      BannerAdUnitId(BuildSettings::current().ad_units().banner),
      AppOpenAdUnitId(BuildSettings::current().ad_units().app_open),
      adsOn_(BuildSettings::current().ads_on()),
      sdkKey_(BuildSettings::current().sdk_key()),
      userId_(BuildSettings::current().user_id()) {
  // The retries reach the loads by name, through the engine's delayed call.
  expose("LoadInterstitial", [this] { LoadInterstitial(); });
  // The string must equal the one OnRewardedLoadFailed hands to call_later; the compiler cannot
  // check that they match.
  expose("LoadRewardedAd", [this] { LoadRewardedAd(); });
  expose("LoadAppOpenAd", [this] { LoadAppOpenAd(); });
}

// Callers must test the result for null. adsOn_ is read once, in the constructor, so a later
// change of the build settings does not reach a controller that already exists.
engine::AdService* Ads_Manager::sdk() { return adsOn_ ? &engine::AdService::of(world()) : nullptr; }

void Ads_Manager::on_create() {
  // The first controller claims the shared reference and keeps its entity through scene changes. A
  // later one gives up its whole entity, including any other components on it.
  if (!instance_) {
    instance_ = engine::make_ref(*this);
    entity().keep_across_scenes();
  } else if (instance_.get() != this) {
    world().destroy(entity());
  }
}

void Ads_Manager::on_enable() { ShowAppOpenAd(); }

void Ads_Manager::on_start() {
  // A duplicate may still come into play in the frame before it is gone; only the kept
  // controller talks to the service.
  if (instance_.get() != this) return;
  engine::AdService* service = sdk();
  if (!service) return;
  subscriptions_.push_back(service->initialised.subscribe([] {}));
  // The key and the user are set before start, so the service has both when it starts.
  service->set_key(sdkKey_.reveal());
  service->set_user(userId_);
  service->start();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds(*service);
  InitializeAppOpenAd();
}

// The handlers capture this, so none may stay subscribed once the controller is gone.
void Ads_Manager::on_destroy() { subscriptions_.clear(); }

void Ads_Manager::InitializeInterstitialAds() {
  engine::AdService* service = sdk();
  if (!service) return;
  auto& events = service->interstitial;
  subscriptions_.push_back(
      events.loaded.subscribe([this](const std::string&) { OnInterstitialLoaded(); }));
  subscriptions_.push_back(events.load_failed.subscribe(
      [this](const std::string&, const engine::AdError&) { OnInterstitialLoadFailed(); }));
  subscriptions_.push_back(events.displayed.subscribe([](const std::string&) {}));
  subscriptions_.push_back(events.clicked.subscribe([](const std::string&) {}));
  // Closing one ad is the cue to load the next, so that a later ShowInterstitialAds can find one
  // ready.
  subscriptions_.push_back(
      events.hidden.subscribe([this](const std::string&) { LoadInterstitial(); }));
  // A failed display asks for a new load at once. It is not a failed load, so it leaves
  // retryAttempt alone and waits for no delay.
  subscriptions_.push_back(events.display_failed.subscribe(
      [this](const std::string&, const engine::AdError&) { LoadInterstitial(); }));
  // Asked for last, when the handlers are in place, so the outcome of this first load is not
  // missed.
  LoadInterstitial();
}

void Ads_Manager::InitializeRewardedAds() {
  engine::AdService* service = sdk();
  if (!service) return;
  auto& events = service->rewarded;
  subscriptions_.push_back(
      events.loaded.subscribe([this](const std::string&) { OnRewardedLoaded(); }));
  subscriptions_.push_back(events.load_failed.subscribe(
      [this](const std::string&, const engine::AdError&) { OnRewardedLoadFailed(); }));
  subscriptions_.push_back(events.displayed.subscribe([](const std::string&) {}));
  subscriptions_.push_back(events.clicked.subscribe([](const std::string&) {}));
  subscriptions_.push_back(events.revenue_paid.subscribe([](const std::string&) {}));
  subscriptions_.push_back(
      events.hidden.subscribe([this](const std::string&) { LoadRewardedAd(); }));
  subscriptions_.push_back(events.display_failed.subscribe(
      [this](const std::string&, const engine::AdError&) { LoadRewardedAd(); }));
  // The reward hangs on this event alone. The hidden handler only loads the next ad, so closing
  // one before the reward is earned grants nothing.
  subscriptions_.push_back(events.reward_received.subscribe(
      [this](const std::string&, const engine::AdReward&) { OnRewardReceived(); }));
  LoadRewardedAd();
}

void Ads_Manager::InitializeBannerAds(engine::AdService& service) {
  service.create_banner(BannerAdUnitId, engine::AdBannerPosition::BottomCentre);
  auto& events = service.banner;
  // Each handler keeps only the pointer, so the text must outlive the subscription. The string
  // literals below do.
  const auto note = [](const char* text) {
    return [text](const std::string&) { engine::Log::info(text); };
  };
  subscriptions_.push_back(events.loaded.subscribe(note("Banner ad loaded")));
  subscriptions_.push_back(
      events.load_failed.subscribe([](const std::string&, const engine::AdError& e) {
        engine::Log::error("Banner ad failed to load: " + e.text());
      }));
  subscriptions_.push_back(events.clicked.subscribe(note("Banner ad clicked")));
  subscriptions_.push_back(events.revenue_paid.subscribe(note("Banner ad revenue paid")));
  subscriptions_.push_back(events.expanded.subscribe(note("Banner ad expanded")));
  subscriptions_.push_back(events.collapsed.subscribe(note("Banner ad collapsed")));
}

void Ads_Manager::InitializeAppOpenAd() {
  engine::AdService* service = sdk();
  if (!service) return;
  auto& events = service->app_open;
  subscriptions_.push_back(events.loaded.subscribe([](const std::string&) {}));
  subscriptions_.push_back(
      events.displayed.subscribe([this](const std::string&) { OnAppOpenDisplayed(); }));
  // No failure handler is subscribed for this format, so after a failed load the next
  // ShowAppOpenAd asks again.
  subscriptions_.push_back(
      events.hidden.subscribe([this](const std::string&) { OnAppOpenHidden(); }));
  LoadAppOpenAd();
}

void Ads_Manager::LoadInterstitial() {
  if (engine::AdService* service = sdk()) service->load_interstitial(adUnitId);
}

void Ads_Manager::LoadRewardedAd() {
  if (engine::AdService* service = sdk()) service->load_rewarded(RewardedAdUnitId);
}

void Ads_Manager::LoadAppOpenAd() {
  if (engine::AdService* service = sdk()) service->load_app_open(AppOpenAdUnitId);
}

void Ads_Manager::ShowInterstitialAds() {
  engine::AdService* service = sdk();
  if (!service) return;
  // An ad that is not ready is not shown late: the load asked for here only prepares for a later
  // request.
  if (service->interstitial_ready(adUnitId))
    service->show_interstitial(adUnitId);
  else
    LoadInterstitial();
}

void Ads_Manager::ShowRewardedAds() {
  engine::AdService* service = sdk();
  if (!service) return;
  if (service->rewarded_ready(RewardedAdUnitId))
    service->show_rewarded(RewardedAdUnitId);
  else
    LoadRewardedAd();
}

bool Ads_Manager::RewardedReady() {
  engine::AdService* service = sdk();
  return service && service->rewarded_ready(RewardedAdUnitId);
}

void Ads_Manager::ShowAppOpenAd() {
  engine::AdService* service = sdk();
  if (!service) return;
  // The flag keeps a second app-open ad from being requested over one on screen. It follows the
  // displayed and hidden events, not this call.
  if (isAppOpenShowing || !service->app_open_ready(AppOpenAdUnitId))
    LoadAppOpenAd();
  else
    service->show_app_open(AppOpenAdUnitId);
}

void Ads_Manager::ShowBannerAd() {
  if (engine::AdService* service = sdk()) service->show_banner(BannerAdUnitId);
}

void Ads_Manager::HideBannerAd() {
  if (engine::AdService* service = sdk()) service->hide_banner(BannerAdUnitId);
}

void Ads_Manager::DestroyBannerAd() {
  if (engine::AdService* service = sdk()) service->destroy_banner(BannerAdUnitId);
}

void Ads_Manager::OnInterstitialLoaded() {
  engine::Log::info("ad loaded");
  retryAttempt = 0;
}

void Ads_Manager::OnInterstitialLoadFailed() {
  engine::Log::info("failed");
  ++retryAttempt;
  // The count already includes this failure, so the third in a row waits 1 << 3 = 8 seconds. A
  // success in between sets it back to 0, and the next failure waits 2 again.
  call_later("LoadInterstitial", RetryDelay(retryAttempt));
}

void Ads_Manager::OnRewardedLoaded() { RewardedRetryAttempt = 0; }

void Ads_Manager::OnRewardedLoadFailed() {
  ++RewardedRetryAttempt;
  call_later("LoadRewardedAd", RetryDelay(RewardedRetryAttempt));
}

void Ads_Manager::OnAppOpenDisplayed() { isAppOpenShowing = true; }

void Ads_Manager::OnAppOpenHidden() {
  // Cleared when the ad closes, or each later ShowAppOpenAd would only load and never show.
  isAppOpenShowing = false;
  LoadAppOpenAd();
}

void Ads_Manager::OnRewardReceived() {
  // The hook is empty until the game sets it, and calling an empty std::function throws.
  if (RewardHook) RewardHook(world());
  engine::Log::info("Reward");
}
