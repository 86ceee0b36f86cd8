/*
 * Drives the simulated ad network directly and checks three things: the events it raises, the
 * state it reports and what it puts on screen. The fixture starts the network with a key and turns
 * the events it subscribes to into lines of text in one shared list. A test asks for a load or a
 * show, lets frames or seconds pass, then takes the lines out and compares them. Requests and
 * their events are apart in time, so a test has to run a frame before it looks. Two tests build a
 * further network of their own, which they have to step by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "tests/advertising/AdFixture.h"

using engine::AdError;
using engine::AdFormat;

namespace {

// The same unit id serves the interstitial, rewarded, app-open and banner tests. Readiness is kept
// per format: a unit that holds an interstitial can still load a rewarded advertisement.
const std::string kUnit = "00112233aabbccdd";

// The network on its own, started with a key, with every event it raises written down.
class Network : public ads_test::AdSession {
 protected:
  Network() {
    // The key goes in before start, since a network started without one fails its loads with code
    // -2.
    net.set_key("any key");
    net.start();
    // Builds a handler that records the event's name and the unit, such as "interstitial loaded
    // 00112233aabbccdd". The name is captured by value because the handler outlives this call.
    const auto note = [this](std::string what) {
      return [this, what](const std::string& unit) { events.push_back(what + " " + unit); };
    };
    // Like note, with the error's text after a colon: "interstitial load failed 00112233aabbccdd:
    // No fill (code 204)".
    const auto fail = [this](std::string what) {
      return [this, what](const std::string& unit, const AdError& e) {
        events.push_back(what + " " + unit + ": " + e.text());
      };
    };
    keep(net.interstitial.loaded.subscribe(note("interstitial loaded")));
    keep(net.interstitial.load_failed.subscribe(fail("interstitial load failed")));
    keep(net.interstitial.displayed.subscribe(note("interstitial displayed")));
    keep(net.interstitial.display_failed.subscribe(fail("interstitial display failed")));
    keep(net.interstitial.clicked.subscribe(note("interstitial clicked")));
    keep(net.interstitial.hidden.subscribe(note("interstitial hidden")));
    keep(net.rewarded.loaded.subscribe(note("rewarded loaded")));
    keep(net.rewarded.displayed.subscribe(note("rewarded displayed")));
    keep(net.rewarded.revenue_paid.subscribe(note("rewarded revenue paid")));
    keep(net.rewarded.hidden.subscribe(note("rewarded hidden")));
    keep(net.rewarded.reward_received.subscribe(
        [this](const std::string& unit, const engine::AdReward& r) {
          events.push_back("reward " + unit + " " + r.label + " x" + std::to_string(r.amount));
        }));
    // Of the app-open events only this one is recorded, so a failed app-open load, a show or a
    // close leaves no line. Rewarded load failures are not recorded either; tests ask
    // rewarded_ready instead.
    keep(net.app_open.loaded.subscribe(note("app-open loaded")));
    keep(net.banner.loaded.subscribe(note("banner loaded")));
    keep(net.banner.load_failed.subscribe(fail("banner load failed")));
    keep(net.banner.clicked.subscribe(note("banner clicked")));
    keep(net.banner.revenue_paid.subscribe(note("banner revenue paid")));
    h.frames(1);  // initialisation
  }
  void keep(engine::Subscription s) { subscriptions.push_back(std::move(s)); }
  // Hands over the lines recorded since the last call and leaves the list empty, so each
  // comparison covers only what happened in between.
  std::vector<std::string> take() { return std::exchange(events, {}); }

  // A loaded advertisement of `format`, put on screen.
  void show_loaded(AdFormat format) {
    if (format == AdFormat::Interstitial) net.load_interstitial(kUnit);
    if (format == AdFormat::Rewarded) net.load_rewarded(kUnit);
    if (format == AdFormat::AppOpen) net.load_app_open(kUnit);
    // The show below needs the load finished, so this helper suits only a latency that ends within
    // one frame. With 1.5 seconds set, the show would find nothing ready.
    h.frames(1);
    if (format == AdFormat::Interstitial) net.show_interstitial(kUnit);
    if (format == AdFormat::Rewarded) net.show_rewarded(kUnit);
    if (format == AdFormat::AppOpen) net.show_app_open(kUnit);
    h.frames(1);
    // Drops the lines of the load and the show, so the caller starts from an empty list. A show
    // that failed is dropped with them, which is why callers check on_screen themselves.
    take();
  }
  // The middle of a widget in screen pixels: a banner at x 30 and 480 wide gives 30 + 240 = 270.
  // The entity must exist and have a UiRect with a screen rectangle, as nothing here checks for
  // it.
  engine::Vec2 centre_of(const std::string& name) {
    const auto rect = world().find(name)->get<engine::UiRect>()->screen_rect();
    return {rect->x + rect->w / 2, rect->y + rect->h / 2};
  }

  // Declared before the subscriptions and so destroyed after them, because the handlers write into
  // this list.
  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(Network, ALoadCompletesAfterItsLatencyInRealTimeAndReportsInTheFrameLoop) {
  net.set_latency(1.5);
  engine::Time::set_scale(0);  // a paused game does not hold loads up
  net.load_interstitial(kUnit);
  EXPECT_FALSE(net.interstitial_ready(kUnit));
  h.seconds(1.4f);
  EXPECT_FALSE(net.interstitial_ready(kUnit));
  EXPECT_TRUE(take().empty());
  // 1.4 + 0.15 makes 1.55 seconds, just past the latency of 1.5.
  h.seconds(0.15f);
  EXPECT_TRUE(net.interstitial_ready(kUnit));
  EXPECT_EQ(take(), std::vector<std::string>{"interstitial loaded " + kUnit});

  // Asking again for a unit that holds an advertisement changes nothing.
  net.load_interstitial(kUnit);
  net.complete_loads_now();
  h.frames(1);
  EXPECT_TRUE(take().empty());

  // complete_loads_now cuts a long latency short, but the event still waits for the frame.
  net.set_latency(100);
  net.load_rewarded(kUnit);
  net.complete_loads_now();
  EXPECT_TRUE(take().empty());
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"rewarded loaded " + kUnit});
}

TEST_F(Network, TheFillChanceIsDrawnFromTheNetworksOwnSeed) {
  const auto outcomes = [this](std::uint64_t seed) {
    // A new network for each call, so the draws begin again from the given seed and equal seeds
    // must give equal strings.
    engine::SimulatedAdNetwork other(world(), {0.5, 0.0, 0.0, seed});
    other.set_key("k");
    other.start();
    std::string out;
    auto ok = other.interstitial.loaded.subscribe([&](const std::string&) { out += 'o'; });
    auto no = other.interstitial.load_failed.subscribe(
        [&](const std::string&, const AdError&) { out += 'x'; });
    for (int i = 0; i < 40; ++i) {
      other.load_interstitial(kUnit);
      // This network is not stepped by the harness, so the test calls late itself; one call
      // completes the load and raises its event.
      other.late(world());
      other.show_interstitial(kUnit);  // uses the advertisement up, if there was one
      // Clears the screen for the next round. If an advertisement were left unused, the next load
      // would change nothing and add no letter.
      other.close_ad();
    }
    return out;
  };
  const std::string first = outcomes(11);
  EXPECT_EQ(first, outcomes(11));
  EXPECT_NE(first, outcomes(12));
  // Both letters must turn up, or a network that filled every load, or none, would pass the seed
  // checks as well.
  EXPECT_NE(first.find('o'), std::string::npos);
  EXPECT_NE(first.find('x'), std::string::npos);
}

TEST_F(Network, TestsCanMakeLoadsFailAndAKeylessStartFailsThemAll) {
  net.fail_next_loads(1, AdFormat::Rewarded);
  net.fail_next_loads(1);
  net.load_app_open(kUnit);
  net.load_rewarded(kUnit);
  net.load_interstitial(kUnit);
  h.frames(1);
  // The loads complete in the order asked for: the failure of any kind goes to the app-open
  // load, which reports nothing, and the rewarded one takes its own.
  EXPECT_FALSE(net.app_open_ready(kUnit));
  EXPECT_FALSE(net.rewarded_ready(kUnit));
  EXPECT_EQ(take(), std::vector<std::string>{"interstitial loaded " + kUnit});
  // The failure of any kind was good for one load and is used up, so the same request now
  // succeeds.
  net.load_app_open(kUnit);
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"app-open loaded " + kUnit});

  engine::SimulatedAdNetwork keyless(world(), {1.0, 0.0, 0.0, 1});
  std::vector<std::string> failures;
  auto sub = keyless.interstitial.load_failed.subscribe(
      [&](const std::string&, const AdError& e) { failures.push_back(e.text()); });
  keyless.load_interstitial(kUnit);
  keyless.late(world());
  EXPECT_TRUE(failures.empty());  // a load asked for before start waits for it
  keyless.start();
  keyless.late(world());
  EXPECT_EQ(failures,
            std::vector<std::string>{"The ad service was started without a key (code -2)"});
}

TEST_F(Network, ACapLetsOneInterstitialThroughPerCapInRealTimeAndNoneWhileHeld) {
  const std::string no_fill = "interstitial load failed " + kUnit + ": No fill (code 204)";
  const std::string loaded = "interstitial loaded " + kUnit;
  const auto load = [this] {
    net.load_interstitial(kUnit);
    h.frames(1);
    return take();
  };
  bool released = false;
  int asked = 0;
  net.set_interstitial_cap(30);
  // The comma operator counts the question first and then answers with released, so the test can
  // tell later whether the hold was asked at all.
  net.hold_interstitials_until([&] { return ++asked, released; });

  // Held: interstitials find nothing, other formats are not paced.
  EXPECT_EQ(load(), std::vector<std::string>{no_fill});
  net.load_rewarded(kUnit);
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"rewarded loaded " + kUnit});

  released = true;
  show_loaded(AdFormat::Interstitial);
  ASSERT_EQ(net.on_screen(), AdFormat::Interstitial);
  net.close_ad();
  h.frames(1);
  take();
  // A paused game does not stretch the cap: it runs on real time.
  engine::Time::set_scale(0);
  EXPECT_EQ(load(), std::vector<std::string>{no_fill});
  // 29.8 seconds and the few frames around them still fall short of the cap of 30; the 0.3 seconds
  // added below go past it.
  h.seconds(29.8f);
  EXPECT_EQ(load(), std::vector<std::string>{no_fill});
  h.seconds(0.3f);
  EXPECT_EQ(load(), std::vector<std::string>{loaded});

  // Once released the hold is not asked again, whatever it would answer now.
  released = false;
  // The count so far, to compare with the one after another full cap: an equal count proves that
  // the hold was not consulted again.
  const int asked_once_released = asked;
  net.show_interstitial(kUnit);
  net.close_ad();
  h.seconds(30.1f);
  take();
  EXPECT_EQ(load(), std::vector<std::string>{loaded});
  EXPECT_EQ(asked, asked_once_released);
}

TEST_F(Network, ACapOfZeroTurnsThePacingOffHoldIncluded) {
  net.set_interstitial_cap(0);
  // This hold never lets go, so if it still counted, not even the first round could load.
  net.hold_interstitials_until([] { return false; });
  // The second round follows the first almost at once, which a cap of 30 seconds would refuse.
  for (int round = 0; round < 2; ++round) {
    show_loaded(AdFormat::Interstitial);
    EXPECT_EQ(net.on_screen(), AdFormat::Interstitial) << round;
    net.close_ad();
    h.frames(1);
  }
}

TEST_F(Network, AnAdOnScreenTakesTheInputAndStopsTheClockUntilItsCloseButtonIsTapped) {
  world().add_system(std::make_unique<engine::UiSystem>());
  // A scale other than 1 shows that closing brings back the game's own scale and does not simply
  // set normal speed.
  engine::Time::set_scale(0.5f);
  show_loaded(AdFormat::Interstitial);
  ASSERT_EQ(net.on_screen(), AdFormat::Interstitial);
  EXPECT_TRUE(engine::Input::blocked());
  EXPECT_EQ(engine::Time::scale(), 0);
  ASSERT_TRUE(world().find("AdLabel"));
  EXPECT_EQ(world().find("AdLabel")->get<engine::UiText>()->text, "TEST AD");

  // A tap on the card is a click on the advertisement; the game does not see it.
  engine::Input::feed_pointer_down(centre_of("AdBody"));
  h.frames(1);
  EXPECT_FALSE(engine::Input::pointer_went_down());
  engine::Input::feed_pointer_up(centre_of("AdBody"));
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"interstitial clicked " + kUnit});

  // Pressing the close button and letting go elsewhere closes nothing.
  h.press(centre_of("AdCloseButton"));
  // The release has to land on the button too; {5, 5} lies away from it, so the press is dropped.
  engine::Input::feed_pointer_up({5, 5});
  h.frames(1);
  EXPECT_EQ(net.on_screen(), AdFormat::Interstitial);

  h.tap(centre_of("AdCloseButton"));
  EXPECT_FALSE(net.on_screen());
  EXPECT_FALSE(engine::Input::blocked());
  EXPECT_EQ(engine::Time::scale(), 0.5f);
  EXPECT_EQ(take(), std::vector<std::string>{"interstitial hidden " + kUnit});
  h.frames(1);
  EXPECT_FALSE(world().find_any("AdCard"));
  EXPECT_FALSE(net.interstitial_ready(kUnit));  // a shown advertisement is used up
}

TEST_F(Network, ARewardedAdGrantsItsRewardOnlyWhenClosedAfterFiveSeconds) {
  show_loaded(AdFormat::Rewarded);
  const auto countdown = [this] {
    return world().find("AdCountdown")->get<engine::UiText>()->text;
  };
  EXPECT_EQ(countdown(), "Reward in 5 s");
  // Four of the five seconds: one is still to go, so the close below raises only the hidden event.
  h.seconds(4.0f);
  EXPECT_FALSE(net.reward_earned());
  EXPECT_EQ(countdown(), "Reward in 1 s");
  net.close_ad();
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"rewarded hidden " + kUnit});

  show_loaded(AdFormat::Rewarded);
  h.seconds(5.0f);
  EXPECT_TRUE(net.reward_earned());
  EXPECT_EQ(countdown(), "Reward earned: close to collect it");
  net.close_ad();
  h.frames(1);
  // The reward comes before the hidden event, and the comparison fixes that order.
  EXPECT_EQ(take(), (std::vector<std::string>{"reward " + kUnit + " TEST REWARD x1",
                                              "rewarded hidden " + kUnit}));

  show_loaded(AdFormat::Rewarded);
  net.finish_countdown();
  EXPECT_TRUE(net.reward_earned());
}

TEST_F(Network, ShowingFailsWhenNothingIsReadyAnotherAdIsUpOrTheShowFailureStrikes) {
  net.show_interstitial(kUnit);
  h.frames(1);
  EXPECT_EQ(take(),
            std::vector<std::string>{"interstitial display failed " + kUnit +
                                     ": No advertisement is ready for this ad unit (code -24)"});

  show_loaded(AdFormat::AppOpen);
  // Loading goes on while another advertisement is on screen; only showing is refused.
  net.load_interstitial(kUnit);
  h.frames(1);
  take();
  net.show_interstitial(kUnit);
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"interstitial display failed " + kUnit +
                                             ": Another advertisement is on screen (code -25)"});
  EXPECT_EQ(net.on_screen(), AdFormat::AppOpen);
  net.close_ad();

  net.set_show_failure(1);
  // This show fails with code -23, not -24, so the refusal above left the interstitial loaded. A
  // failure of the show itself does use it up, as the last check says.
  net.show_interstitial(kUnit);
  h.frames(1);
  EXPECT_EQ(take(),
            std::vector<std::string>{"interstitial display failed " + kUnit +
                                     ": The test advertisement could not be shown (code -23)"});
  EXPECT_FALSE(net.on_screen());
  EXPECT_FALSE(engine::Input::blocked());
  EXPECT_FALSE(net.interstitial_ready(kUnit));
}

TEST_F(Network, TheBannerShowsOnceLoadedAndShownAndStaysAcrossScenes) {
  auto& ui = world().add_system(std::make_unique<engine::UiSystem>());
  h.add_scene("One", [](engine::World&) {});
  h.add_scene("Two", [](engine::World&) {});
  h.start();
  net.set_latency(1);
  net.create_banner(kUnit, engine::AdBannerPosition::BottomCentre);
  net.show_banner(kUnit);
  EXPECT_FALSE(net.banner_visible());  // still loading
  h.seconds(1.05f);
  EXPECT_TRUE(net.banner_visible());
  EXPECT_EQ(take(),
            (std::vector<std::string>{"banner loaded " + kUnit, "banner revenue paid " + kUnit}));

  // Bottom centre of the 540x960 screen: 480x75 pixels at half the reference scale.
  const auto rect = world().find("AdBanner")->get<engine::UiRect>()->screen_rect();
  ASSERT_TRUE(rect);
  // 540 - 480 leaves 60 pixels, 30 on each side. Y grows downwards, so the banner's lower edge is
  // at y + h = 960.
  EXPECT_FLOAT_EQ(rect->x, 30);
  EXPECT_FLOAT_EQ(rect->y + rect->h, 960);

  h.load("Two");
  EXPECT_TRUE(net.banner_visible());
  ASSERT_TRUE(ui.click(*world().find("AdBanner")));
  h.frames(1);
  EXPECT_EQ(take(), std::vector<std::string>{"banner clicked " + kUnit});

  // Hiding keeps the loaded advertisement: the show that follows needs no new load and pays no
  // second revenue.
  net.hide_banner(kUnit);
  EXPECT_FALSE(net.banner_visible());
  net.show_banner(kUnit);
  EXPECT_TRUE(net.banner_visible());
  net.destroy_banner(kUnit);
  h.frames(1);
  EXPECT_FALSE(net.banner_visible());
  EXPECT_FALSE(world().find_any("AdBanner"));
  EXPECT_TRUE(take().empty());  // revenue is reported once per load
}

TEST_F(Network, ABannerThatFindsNoAdStaysOffScreen) {
  // With no chance of a fill the load fails, and the show request made before that must not bring
  // up an empty banner.
  net.set_fill(0);
  net.create_banner(kUnit, engine::AdBannerPosition::BottomCentre);
  net.show_banner(kUnit);
  h.frames(1);
  EXPECT_FALSE(net.banner_visible());
  EXPECT_EQ(take(),
            std::vector<std::string>{"banner load failed " + kUnit + ": No fill (code 204)"});
}

TEST_F(Network, TheTestAdIsDrawnAboveEveryOtherCanvas) {
  auto& ui = world().add_system(std::make_unique<engine::UiSystem>());
  engine::Entity& scene_canvas = world().create("Canvas");
  scene_canvas.add<engine::UiCanvas>().order = 500;
  // A button stretched over its whole canvas, which would be the target at {10, 10} if the
  // advertisement did not cover it.
  engine::Entity& panel = world().create("Panel", &scene_canvas.transform());
  panel.add<engine::UiRect>().stretch();
  panel.add<engine::UiImage>();
  panel.add<engine::UiButton>();
  show_loaded(AdFormat::Rewarded);

  engine::DrawList frame;
  ui.draw(world(), frame);
  std::vector<std::string> texts;
  for (const auto& c : frame.commands)
    if (auto* t = std::get_if<engine::TextCommand>(&c)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "TEST AD"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Rewarded"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Close"), texts.end());
  // The clickable widget under any point of the screen is part of the advertisement.
  EXPECT_EQ(ui.target_at(world(), {10, 10}).get(), nullptr);
  EXPECT_EQ(ui.target_at(world(), centre_of("AdCloseButton"))->name(), "AdCloseButton");
}

TEST_F(Network, SaysWhenItWillChangeNextSoARestingWindowWakesForIt) {
  net.set_latency(1.5);
  net.load_interstitial(kUnit);
  // The tolerance of 0.02 leaves room for about a frame at 60 per second.
  EXPECT_NEAR(net.seconds_until_due(), 1.5, 0.02);
  h.seconds(1.0f);
  EXPECT_NEAR(net.seconds_until_due(), 0.5, 0.02);
  h.seconds(0.6f);
  // 1.6 seconds have passed, so the finished load must no longer count: the next due time lies
  // further off than the half second last reported.
  EXPECT_GT(net.seconds_until_due(), 0.5) << "that load is over";
}

}  // namespace
