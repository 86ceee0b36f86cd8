/*
 * Checks how settings texts are read, what a bad value switches off and that the SDK key does not
 * turn up in logs or network requests. Most tests start from the sound document of the fixture,
 * change one value and compare the complete list of error lines, so a second or a missing line
 * fails as well. The table cases then put the result in force and play a short session on it. The
 * last tests cover the shipped file, the interstitial cap and a whole session.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/advertising/AdFixture.h"

using ads_test::good_settings;
using ads_test::kKey;
using nlohmann::json;

namespace {

// True when `text` holds the key or any run of 12 of its characters.
bool shows_key(const std::string& text) {
  // Slides a window of 12 over the key: for 86 characters the starts run from 0 to 74. A message
  // that quotes only part of the key is therefore caught too, as long as 12 characters in a row
  // survive.
  for (std::size_t at = 0; at + 12 <= kKey.size(); ++at)
    if (text.find(kKey.substr(at, 12)) != std::string::npos) return true;
  return false;
}

class Settings : public ads_test::AdSession {
 protected:
  // Looks at both places where the key could leave the settings: log lines and recorded requests.
  // Call it at the end, since it sees only what has been written so far and since the last clear
  // of the log.
  void expect_key_kept_secret() {
    for (const auto& line : h.log().texts()) EXPECT_FALSE(shows_key(line)) << line;
    for (const auto& request : net.requests()) EXPECT_FALSE(shows_key(request)) << request;
  }
};

// The text is a function, so the document is built when the case runs and not while the table is
// set up.
struct BadSettings {
  const char* name;
  std::function<std::string()> text;
  const char* error;  // the one error line
  bool ads_on;
};

// Shows a failing case by its name alone.
void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }

// Works on a fresh copy each time, so one case cannot affect the next.
std::string with(const std::function<void(json&)>& change) {
  json j = good_settings();
  change(j);
  return j.dump(2);
}

const BadSettings kBadSettings[] = {
    {"KeyMissing", [] { return with([](json& j) { j.erase("sdk_key"); }); },
     "settings.json: \"sdk_key\" is missing; ads are off", false},
    {"KeyTooShort", [] { return with([](json& j) { j["sdk_key"] = kKey.substr(1); }); },
     "settings.json: \"sdk_key\" is malformed (86 letters, digits and underscores expected); ads "
     "are off",
     false},
    {"KeyWithAHyphen",
     [] {
       // The hyphen replaces one character, so the length stays 40 + 1 + 45 = 86 and only the
       // character check can refuse the key.
       return with([](json& j) { j["sdk_key"] = kKey.substr(0, 40) + "-" + kKey.substr(41); });
     },
     "settings.json: \"sdk_key\" is malformed (86 letters, digits and underscores expected); ads "
     "are off",
     false},
    {"KeyNotText", [] { return with([](json& j) { j["sdk_key"] = 42; }); },
     "settings.json: \"sdk_key\" is malformed (86 letters, digits and underscores expected); ads "
     "are off",
     false},
    {"UserMissing", [] { return with([](json& j) { j.erase("user_id"); }); },
     "settings.json: \"user_id\" is missing; ads are off", false},
    {"UserEmpty", [] { return with([](json& j) { j["user_id"] = ""; }); },
     "settings.json: \"user_id\" is malformed (one word of printable characters expected); ads are "
     "off",
     false},
    {"AdUnitsMissing", [] { return with([](json& j) { j.erase("ad_units"); }); },
     "settings.json: \"ad_units\" is missing; ads are off", false},
    {"AdUnitsNotAnObject", [] { return with([](json& j) { j["ad_units"] = json::array(); }); },
     "settings.json: \"ad_units\" is malformed (an object expected); ads are off", false},
    {"BannerUpperCase",
     [] { return with([](json& j) { j["ad_units"]["banner"] = "A1B2C3D4E5F60718"; }); },
     "settings.json: \"ad_units.banner\" is malformed (16 lower-case hexadecimal digits expected); "
     "ads are off",
     false},
    {"RewardedTooShort",
     [] { return with([](json& j) { j["ad_units"]["rewarded"] = "0f1e2d3c4b5a697"; }); },
     "settings.json: \"ad_units.rewarded\" is malformed (16 lower-case hexadecimal digits "
     "expected); ads are off",
     false},
    {"AppOpenMissing", [] { return with([](json& j) { j["ad_units"].erase("app_open"); }); },
     "settings.json: \"ad_units.app_open\" is missing; ads are off", false},
    {"PlainHttpAddress",
     [] {
       return with([](json& j) { j["store"]["promoted_2"] = "http://store.example.com/apps/two"; });
     },
     "settings.json: \"store.promoted_2\" is malformed (an https:// address expected); that link "
     "is off",
     true},
    {"ScriptAddress",
     [] { return with([](json& j) { j["store"]["featured"] = "javascript:alert(1)"; }); },
     "settings.json: \"store.featured\" is malformed (an https:// address expected); that link is "
     "off",
     true},
    {"StoreMissing", [] { return with([](json& j) { j.erase("store"); }); },
     "settings.json: \"store\" is missing; the store links are off", true},
    {"KeyNotQuoted",
     [] { return "{\n  \"user_id\": \"USER_ID\",\n  \"sdk_key\": " + kKey + "\n}"; },
     "settings.json: not valid JSON at line 3, column 14; ads and store links are off", false},
    {"KeyAsTheWholeDocument", [] { return "\"" + kKey + "\""; },
     "settings.json: not a JSON object; ads and store links are off", false},
};

class BadSettingsTable : public Settings, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSettingsTable, NamesTheKeyOnceTurnsOffWhatDependsOnItAndNeverShowsTheKey) {
  const BadSettings& c = GetParam();
  // Only the lines of the read below may count, as the error list is compared as a whole.
  h.log().clear();
  // Must come before the controller starts, which acts on the settings in force; it replaces the
  // sound ones set by the fixture.
  BuildSettings::use(BuildSettings::read(c.text(), "settings.json"));
  EXPECT_EQ(h.log().errors(), std::vector<std::string>{c.error});
  EXPECT_EQ(BuildSettings::current().ads_on(), c.ads_on);
  // The key is kept only when every ad value is sound, so it is absent even where the fault lies
  // in user_id or an ad unit.
  EXPECT_EQ(BuildSettings::current().sdk_key().present(), c.ads_on);

  // The game plays on; with the ads off nobody talks to the ad service at all.
  start_with_controller();
  controller().ShowInterstitialAds();
  controller().ShowRewardedAds();
  controller().ShowBannerAd();
  h.load("MainMenu");
  // With the ads off the list must be empty altogether, without even a "set key". With them on,
  // the interstitial asked for first is still up after the scene change.
  EXPECT_EQ(net.requests().empty(), !c.ads_on);
  EXPECT_EQ(net.on_screen().has_value(), c.ads_on);
  expect_key_kept_secret();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSettingsTable, ::testing::ValuesIn(kBadSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, ABadAddressTurnsOffThatLinkOnly) {
  h.log().clear();
  // The scheme alone, with no host after it, does not count as an address. Key "promoted_2" is
  // promoted[1], and its neighbours on both sides must keep their values.
  const BuildSettings s = BuildSettings::read(
      with([](json& j) { j["store"]["promoted_2"] = "https://"; }), "settings.json");
  EXPECT_EQ(h.log().errors().size(), 1u);
  EXPECT_EQ(s.store().promoted[1], "");
  EXPECT_EQ(s.store().promoted[0], "https://store.example.com/apps/one");
  EXPECT_EQ(s.store().promoted[3], "https://store.example.com/apps/four");
  EXPECT_EQ(s.store().own_page, "https://store.example.com/apps/decant");
  EXPECT_EQ(s.store().developer_page, "https://store.example.com/developers/decant");
}

TEST_F(Settings, AFileThatCannotBeReadTurnsEverythingOffWithOneLineNamingIt) {
  h.log().clear();
  // The folder "nowhere" is not created, so opening the file fails before any JSON is parsed.
  const auto path = h.temp_dir() / "nowhere" / "settings.json";
  const BuildSettings s = BuildSettings::load(path);
  ASSERT_EQ(h.log().errors().size(), 1u);
  EXPECT_NE(h.log().errors()[0].find(path.string()), std::string::npos);
  EXPECT_NE(h.log().errors()[0].find("ads and store links are off"), std::string::npos);
  EXPECT_FALSE(s.ads_on());
  EXPECT_EQ(s.store().own_page, "");
}

// Guards the real levels/settings.json in the source tree: an edit that breaks any value fails
// here. An expected cap of 90 also holds if the file leaves the entry out, since that is the
// default.
TEST_F(Settings, TheShippedSettingsAreSound) {
  h.log().clear();
  const BuildSettings s =
      BuildSettings::load(std::string(DECANT_SOURCE_DIR) + "/levels/settings.json");
  EXPECT_TRUE(h.log().errors().empty());
  EXPECT_TRUE(s.ads_on());
  EXPECT_EQ(s.user_id(), "USER_ID");
  EXPECT_EQ(s.interstitial_cap_seconds(), 90);
  for (const std::string& link :
       {s.store().own_page, s.store().promoted[0], s.store().promoted[1], s.store().promoted[2],
        s.store().promoted[3], s.store().featured, s.store().developer_page})
    EXPECT_TRUE(link.starts_with("https://")) << link;
}

TEST_F(Settings, TheInterstitialCapIsReadAndABadOneKeepsTheDefaultWithALineNamingIt) {
  const std::string bad =
      "settings.json: \"interstitial_cap_seconds\" is malformed (a number of seconds from 0 to "
      "86400 "
      "expected); interstitials are paced every 90 seconds";
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    double cap;
    bool error;
  };
  // Both ends of the range are allowed, so 0 is kept and is not confused with "absent". 90000 lies
  // above 86400 and falls back to 90. The text "90" and the value true are not converted to
  // numbers.
  for (const Case& c : {
           Case{"absent", [](json&) {}, 90, false},
           Case{"off", [](json& j) { j["interstitial_cap_seconds"] = 0; }, 0, false},
           Case{"fractional", [](json& j) { j["interstitial_cap_seconds"] = 45.5; }, 45.5, false},
           Case{"negative", [](json& j) { j["interstitial_cap_seconds"] = -1; }, 90, true},
           Case{"milliseconds", [](json& j) { j["interstitial_cap_seconds"] = 90000; }, 90, true},
           Case{"text", [](json& j) { j["interstitial_cap_seconds"] = "90"; }, 90, true},
           Case{"switch", [](json& j) { j["interstitial_cap_seconds"] = true; }, 90, true},
       }) {
    SCOPED_TRACE(c.name);
    // Each case compares the full error list, so lines from the case before must go first.
    h.log().clear();
    const BuildSettings s = BuildSettings::read(with(c.change), "settings.json");
    EXPECT_EQ(s.interstitial_cap_seconds(), c.cap);
    EXPECT_EQ(h.log().errors(),
              c.error ? std::vector<std::string>{bad} : std::vector<std::string>{});
    // The pacing is the network's business; a bad value of it never turns the ads off.
    EXPECT_TRUE(s.ads_on());
  }
}

TEST_F(Settings, AWholeSessionNeverWritesTheKeyAnywhere) {
  start_with_controller();
  // Second in the list, after the app-open load made on enable. The record says that a key was set
  // but not which one.
  EXPECT_EQ(net.requests()[1], "set key");
  controller().ShowBannerAd();
  controller().ShowRewardedAds();
  // Lets the rewarded ad run to its end before the close, so the reward path is part of the
  // session too.
  net.finish_countdown();
  net.close_ad();
  h.load("MainMenu");
  controller().ShowInterstitialAds();
  h.frames(1);
  net.close_ad();
  h.frames(3);
  // Makes sure that the session did write to the log; searching an empty log for the key would
  // prove nothing.
  EXPECT_GT(h.log().lines().size(), 3u);
  expect_key_kept_secret();
}

}  // namespace
