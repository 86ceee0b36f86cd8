#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The kinds of advertisement the ad service carries.
enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

// "interstitial", "rewarded", "app-open" or "banner", as scripts and log lines write them.
constexpr std::string_view ad_format_name(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app-open";
    case AdFormat::Banner:
      return "banner";
  }
  return "banner";
}

// The format a name of ad_format_name stands for, or nothing.
constexpr std::optional<AdFormat> ad_format_named(std::string_view name) {
  for (AdFormat f :
       {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner})
    if (ad_format_name(f) == name) return f;
  return std::nullopt;
}

}  // namespace engine
