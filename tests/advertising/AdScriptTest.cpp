/*
 * Runs small scripts against a live ad session and checks the exit code, the text on stderr and
 * the state of the simulated network. The controller is driven directly from C++, while the
 * scripts wait, close ads, steer the network and state what they expect. Exit code 0 means that
 * every line held, 1 that a command refused or an expectation failed, and 2 that the script was
 * malformed.
 */
#include <gtest/gtest.h>

#include <string>

#include "advertising/AdScriptCommands.h"
#include "platform/ScriptRunner.h"
#include "tests/advertising/AdFixture.h"

namespace {

class AdScript : public ads_test::AdSession {
 protected:
  // The ad commands must be in the grammar before the first play(). The base class has already
  // built the session by then, so the frame callbacks can use it.
  AdScript() {
    define_ad_commands(runner.grammar(), [this](int n) { runner.step_frames(n); });
    start_with_controller();
  }
  // Runs a script and returns its exit code, keeping what it wrote to stderr.
  int play(const std::string& script) {
    ::testing::internal::CaptureStderr();
    const int code = runner.run(script, "test.play");
    said = ::testing::internal::GetCapturedStderr();
    return code;
  }

  // The runner advances the game only through this callback, one harness frame of 1/60 second at a
  // time.
  engine::ScriptRunner runner{[this] { h.frames(1); }, 1.0f / 60};
  std::string said;
};

TEST_F(AdScript, WatchesARewardedAdToTheEndAndChecksTheBanner) {
  ASSERT_EQ(play("expect-ad NONE\nexpect-banner hidden\n"), 0) << said;
  controller().ShowRewardedAds();
  ASSERT_EQ(play("frames 1\nexpect-ad rewarded\nad-wait-reward\nad-close\nexpect-ad "
                 "NONE\nexpect-log Reward\n"),
            0)
      << said;
  controller().ShowBannerAd();
  EXPECT_EQ(play("expect-banner shown\n"), 0) << said;
}

// Two seconds is short of the reward countdown, so the close comes before the reward is earned.
TEST_F(AdScript, ClosingEarlyWithholdsTheReward) {
  controller().ShowRewardedAds();
  EXPECT_EQ(play("wait 2\nad-close\nexpect-ad NONE\nexpect-no-log Reward\n"), 0) << said;
}

TEST_F(AdScript, SteersTheLatencyAndTheFailuresOfLoads) {
  // The load at start-up has already logged "ad loaded", which would break the expect-no-log
  // below.
  h.log().clear();
  controller().ShowInterstitialAds();
  // The close asks for a new load at once.
  EXPECT_EQ(play("ads latency 3\nad-close\nwait 2.9\nexpect-no-log ad loaded\nwait 0.2\nexpect-log "
                 "ad loaded\n"),
            0)
      << said;
  controller().ShowInterstitialAds();
  EXPECT_EQ(play("ads fail 1\nad-close\nwait 3.1\nexpect-log failed\n"), 0) << said;
  // The retry comes 2 seconds later and finds nothing either.
  EXPECT_EQ(play("ads fill 0\nads latency 0\nwait 2.1\nexpect-log failed\n"), 0) << said;
}

// A failed show leaves nothing on screen but triggers a reload. Once the failure is switched off,
// one frame is enough to have that new ad ready.
TEST_F(AdScript, SteersTheShowFailure) {
  EXPECT_EQ(play("ads showfail 1\n"), 0) << said;
  controller().ShowInterstitialAds();
  EXPECT_EQ(play("frames 1\nexpect-ad NONE\nads showfail 0\nframes 1\n"), 0) << said;
  controller().ShowInterstitialAds();  // the one loaded again after the failure
  EXPECT_EQ(play("expect-ad interstitial\n"), 0) << said;
}

// These lines are well formed but cannot be carried out, so each gives exit code 1 and a message
// of its own.
TEST_F(AdScript, RefusesWhatItCannotDoWithAMessage) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (const Case c : {
           Case{"ad-close", "no advertisement is on screen"},
           Case{"ad-wait-reward", "no rewarded advertisement is on screen (NONE)"},
           Case{"expect-ad interstitial", "the advertisement on screen is NONE"},
           Case{"expect-ad banner", "expect-ad knows NONE, interstitial, rewarded and app-open"},
           Case{"expect-banner shown", "the banner is hidden"},
           Case{"expect-banner up", "expect-banner knows shown and hidden"},
           Case{"ads fill 2", "ads fill is a chance between 0 and 1"},
           Case{"ads fail 1.5", "ads fail needs a whole number of loads"},
           Case{"ads latency -1", "ads latency needs 0 seconds or more"},
           Case{"ads cap -5", "ads cap needs 0 seconds or more"},
           Case{"ads volume 1", "ads knows fill, fail, latency, showfail and cap, not \"volume\""},
       }) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(play(c.script), 1);
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
  }
  // A missing argument is a fault of the script itself, hence 2 and not 1.
  EXPECT_EQ(play("ads fill"), 2);
  // Not-a-number compares false with both ends of the range and so was taken as a chance.
  for (const char* line :
       {"ads fill nan", "ads showfail -nan", "ads latency inf", "ads fail 1e12"}) {
    SCOPED_TRACE(line);
    // The line is refused before the command judges the value, unlike "ads fail 1.5" above, which
    // reaches the command and gives 1.
    EXPECT_EQ(play(line), 2);
    EXPECT_NE(said.find("malformed script, line 1"), std::string::npos) << said;
  }
}

}  // namespace
