#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "settings/SdkKey.h"

// The settings the game is built with (levels/settings.json): what the ad service needs and
// the store addresses the game links to.
//
// They are checked once, at the border: every missing or malformed value is one error line
// naming its key, and turns off what depends on it. A bad ad value turns the ads off; a bad
// address turns off only that link, which then reads as empty. No message ever shows the
// SDK key or any part of it, only whether it is present and well formed.
class BuildSettings {
 public:
  // The ad unit identifiers, each 16 lower-case hexadecimal digits.
  struct AdUnits {
    std::string interstitial, rewarded, banner, app_open;
  };
  // Store-page addresses, each https://; an empty one is a link that is off.
  struct StoreLinks {
    std::string own_page;
    std::array<std::string, 4> promoted;
    std::string featured;
    std::string developer_page;
  };

  // Seconds the ad network lets pass between two interstitials when the file says nothing.
  static constexpr double kDefaultInterstitialCap = 90;
  // A longer cap is taken for a slip of units (milliseconds) rather than a wish.
  static constexpr double kLongestInterstitialCap = 24 * 60 * 60;

  // Reads the text of a settings file; `source` names it in the error lines.
  static BuildSettings read(std::string_view text, const std::string& source);
  // Reads a settings file; one that cannot be read turns everything off, with one line.
  static BuildSettings load(const std::filesystem::path& file);

  // The settings the game runs with: those handed to use(), else the game's own
  // levels/settings.json, read when first asked for.
  static const BuildSettings& current();
  static void use(BuildSettings settings);

  // True when the key, the user identifier and the four ad units are all sound.
  bool ads_on() const { return ads_on_; }
  const SdkKey& sdk_key() const { return sdk_key_; }
  const std::string& user_id() const { return user_id_; }
  const AdUnits& ad_units() const { return ad_units_; }
  const StoreLinks& store() const { return store_; }
  // The publisher's pacing of interstitials ("interstitial_cap_seconds"): at most one per
  // this many seconds and none before a first level is finished; 0 turns the pacing off.
  double interstitial_cap_seconds() const { return interstitial_cap_; }

 private:
  bool ads_on_ = false;
  SdkKey sdk_key_;
  std::string user_id_;
  AdUnits ad_units_;
  StoreLinks store_;
  double interstitial_cap_ = kDefaultInterstitialCap;
};
