/*
 * Checks the ad controller against a simulated network that records each request as text, so order
 * and number of calls can be compared exactly. Tests first set the failures or the fill, then
 * start the session, since the first loads happen during the start. Time moves only when a test
 * plays frames, which makes retry delays measurable to about a frame. The cases cover start-up
 * order, retries, reloads, app-open ads, duplicate controllers and the banner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/ads.h"
#include "advertising/AppOpenscript.h"
#include "tests/advertising/AdFixture.h"

using ads_test::kAppOpen;
using ads_test::kBanner;
using ads_test::kInterstitial;
using ads_test::kRewarded;
using ads_test::load_of;
using engine::AdFormat;

namespace {

class Controller : public ads_test::AdSession {
 protected:
  // Seven failures of `load` in a row: each retried after the capped doubling delay, while
  // `counter` counts them; the eighth load succeeds at once and resets it.
  void expect_seven_retries(const std::string& load, const std::int32_t& counter) {
    int failures = 0;
    // After failure n the delay is 2 to the power n, at most 64: the sixth gives 64, and the
    // seventh would give 128 but stays at 64.
    for (const double wait : {2, 4, 8, 16, 32, 64, 64}) {
      SCOPED_TRACE(wait);
      EXPECT_EQ(counter, ++failures);
      // Requests can only be seen at whole frames, so a delay may read up to a frame long; one and
      // a half frames leaves room for rounding.
      EXPECT_NEAR(seconds_until_asked(load), wait, 1.5 / 60);
    }
    EXPECT_EQ(counter, 0);
  }
};

TEST_F(Controller, StartsTheServiceInOrderAndAsksForTheAppOpenAdWhenFirstEnabled) {
  start_with_controller();
  // The whole list is compared, so an extra, missing or reordered request fails the test. The
  // app-open ad is asked for twice, on enable and again at the end of the set-up.
  EXPECT_EQ(net.requests(), (std::vector<std::string>{
                                load_of("app-open", kAppOpen),  // on enable, before the set-up
                                "set key",
                                "set user USER_ID",
                                "start",
                                load_of("interstitial", kInterstitial),
                                load_of("rewarded", kRewarded),
                                "create banner " + kBanner + " bottom-centre",
                                load_of("app-open", kAppOpen),
                            }));
  EXPECT_EQ(net.on_screen(), std::nullopt);
  EXPECT_FALSE(net.banner_visible());  // created, not shown
  EXPECT_TRUE(world().find("Ads_Manager")->kept_across_scenes());
}

TEST_F(Controller, RetriesFailedInterstitialLoadsAfterADoublingDelayCappedAt64Seconds) {
  // Set before the start, because the first load is made while the session starts.
  net.fail_next_loads(7, AdFormat::Interstitial);
  start_with_controller();
  const std::string load = load_of("interstitial", kInterstitial);
  expect_seven_retries(load, controller().retryAttempt);
  EXPECT_EQ(lines("failed"), 7);
  EXPECT_EQ(lines("ad loaded"), 1);

  // After a success the next failure waits 2 seconds again.
  controller().ShowInterstitialAds();
  h.frames(1);
  net.close_ad();
  // Set only after the close, so the failure falls on the reload and not on an earlier load.
  net.fail_next_loads(1, AdFormat::Interstitial);
  h.frames(2);  // the close asks for a new load at once, which fails in the next frame
  EXPECT_EQ(controller().retryAttempt, 1);
  EXPECT_NEAR(seconds_until_asked(load), 2, 1.5 / 60);
}

TEST_F(Controller, RetriesFailedRewardedLoadsTheSameWayWithoutALogLine) {
  net.fail_next_loads(7, AdFormat::Rewarded);
  start_with_controller();
  // Drops what the start wrote; from here on, seven failures and a success must leave the log
  // empty.
  h.log().clear();
  expect_seven_retries(load_of("rewarded", kRewarded), controller().RewardedRetryAttempt);
  EXPECT_TRUE(h.log().texts().empty());
}

struct ReloadCase {
  const char* what;
  AdFormat format;
  bool show_fails;
};

// Makes GoogleTest print the case by its name instead of as raw bytes.
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.what; }

class Reload : public ads_test::AdSession, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reload, LoadsAgainAtOnceAfterAnAdClosesOrFailsToShow) {
  const ReloadCase c = GetParam();
  start_with_controller();
  // A chance of 1 makes every show fail, and 0 makes none fail.
  net.set_show_failure(c.show_fails ? 1 : 0);
  const bool interstitial = c.format == AdFormat::Interstitial;
  const std::string load =
      interstitial ? load_of("interstitial", kInterstitial) : load_of("rewarded", kRewarded);
  const int before = asked(load);
  interstitial ? controller().ShowInterstitialAds() : controller().ShowRewardedAds();
  h.frames(1);
  EXPECT_EQ(net.on_screen().has_value(), !c.show_fails);
  // In the failed cases no ad is up, and the reload has to come from the failed show. In the
  // closed cases this call is what triggers it. Either way exactly one load is added.
  net.close_ad();
  h.frames(1);
  EXPECT_EQ(asked(load), before + 1);
  // The retry counters follow failed loads only, so neither a close nor a failed show may raise
  // them.
  EXPECT_EQ(interstitial ? controller().retryAttempt : controller().RewardedRetryAttempt, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AfterDisplay, Reload,
    ::testing::Values(ReloadCase{"InterstitialClosed", AdFormat::Interstitial, false},
                      ReloadCase{"InterstitialFailed", AdFormat::Interstitial, true},
                      ReloadCase{"RewardedClosed", AdFormat::Rewarded, false},
                      ReloadCase{"RewardedFailed", AdFormat::Rewarded, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Controller, AShowRequestWithNothingLoadedOnlyAsksForALoad) {
  // With no fill the banner finds nothing either, so its error line is announced before the start.
  net.set_fill(0);
  h.log().expect_error("Banner ad failed to load");
  start_with_controller();
  const int interstitial_loads = asked(load_of("interstitial", kInterstitial));
  const int rewarded_loads = asked(load_of("rewarded", kRewarded));
  controller().ShowInterstitialAds();
  controller().ShowRewardedAds();
  // One frame is far shorter than the 2-second retry delay, so the load counted below comes from
  // the show request and not from a retry.
  h.frames(1);
  EXPECT_EQ(net.on_screen(), std::nullopt);
  EXPECT_EQ(asked(load_of("interstitial", kInterstitial)), interstitial_loads + 1);
  EXPECT_EQ(asked(load_of("rewarded", kRewarded)), rewarded_loads + 1);
  EXPECT_EQ(asked("show interstitial " + kInterstitial), 0);
}

TEST_F(Controller, NeverShowsASecondAppOpenAdWhileOneIsUp) {
  start_with_controller();
  world().create("Resume").add<AppOpenscript>();  // enabled: the loaded app-open ad goes up
  h.frames(1);
  ASSERT_EQ(net.on_screen(), AdFormat::AppOpen);
  EXPECT_TRUE(controller().isAppOpenShowing);

  // While it is up another one is loaded, but a second request must not show it.
  const int loads = asked(load_of("app-open", kAppOpen));
  controller().ShowAppOpenAd();
  h.frames(1);
  // Without a ready ad the next request could not show anything anyway, and the test would prove
  // nothing.
  ASSERT_TRUE(net.app_open_ready(kAppOpen));
  controller().ShowAppOpenAd();
  EXPECT_EQ(asked(load_of("app-open", kAppOpen)), loads + 2);
  EXPECT_EQ(asked("show app-open " + kAppOpen), 1);

  net.close_ad();
  h.frames(1);
  EXPECT_FALSE(controller().isAppOpenShowing);
  EXPECT_EQ(asked(load_of("app-open", kAppOpen)), loads + 3);  // reloaded after the close
}

TEST_F(Controller, ASecondControllerAsksForTheAppOpenAdOnceAndRemovesItself) {
  h.add_scene("Splash", [](engine::World& w) { w.create("Ads_Manager").add<Ads_Manager>(); });
  h.add_scene("Again", [](engine::World& w) { w.create("Ads_Manager").add<Ads_Manager>(); });
  h.start();
  Ads_Manager* first = Ads_Manager::instance().get();
  // A copy, so that the requests made by the second scene can be cut off the end of the list
  // afterwards.
  const std::vector<std::string> before = net.requests();
  h.load("Again");
  EXPECT_EQ(Ads_Manager::instance().get(), first);
  EXPECT_EQ(world().find_components<Ads_Manager>().size(), 1u);
  const std::vector<std::string> added(net.requests().begin() + static_cast<long>(before.size()),
                                       net.requests().end());
  // The duplicate found an app-open ad ready, so its one request showed it.
  EXPECT_EQ(added, std::vector<std::string>{"show app-open " + kAppOpen});
}

// No frame is played after the load: the trigger must have asked by the time the scene is in.
TEST_F(Controller, TheTriggerAsksForAnInterstitialWhenItComesIntoPlay) {
  start_with_controller();
  h.add_scene("Level", [](engine::World& w) { w.create("Trigger").add<ads>(); });
  h.load("Level");
  EXPECT_EQ(net.on_screen(), AdFormat::Interstitial);
}

TEST_F(Controller, ShowsTheBannerOnlyWhenAskedAndKeepsItAcrossScenes) {
  start_with_controller();
  h.frames(10);
  EXPECT_FALSE(net.banner_visible());
  h.load("MainMenu");
  EXPECT_FALSE(net.banner_visible());
  controller().ShowBannerAd();
  EXPECT_TRUE(net.banner_visible());
  h.load("Main");
  EXPECT_TRUE(net.banner_visible());
  controller().HideBannerAd();
  EXPECT_FALSE(net.banner_visible());
  // Shown again first, so that the banner's absence below is the work of DestroyBannerAd and not
  // of the earlier hide.
  controller().ShowBannerAd();
  controller().DestroyBannerAd();
  EXPECT_FALSE(net.banner_visible());
}

TEST_F(Controller, WritesTheBannerEventsToTheLog) {
  net.set_fill(0);
  start_with_controller();
  h.frames(1);
  // Of the banner events only the failed load is an error; the five raised below must be ordinary
  // lines.
  EXPECT_EQ(h.log().errors(),
            std::vector<std::string>{"Banner ad failed to load: No fill (code 204)"});

  h.log().clear();
  // Raised by hand on the network's own events, so no real banner activity is needed. The log must
  // keep the order in which they were raised.
  net.banner.loaded.raise(kBanner);
  net.banner.clicked.raise(kBanner);
  net.banner.revenue_paid.raise(kBanner);
  net.banner.expanded.raise(kBanner);
  net.banner.collapsed.raise(kBanner);
  EXPECT_EQ(h.log().texts(), (std::vector<std::string>{
                                 "Banner ad loaded", "Banner ad clicked", "Banner ad revenue paid",
                                 "Banner ad expanded", "Banner ad collapsed"}));
  EXPECT_TRUE(h.log().errors().empty());
}

}  // namespace
