/*
 * Turns the text of a settings file into one BuildSettings value and keeps the one the game runs
 * with. read() parses the text, then takes the ad values, the store links and the interstitial cap
 * in turn through a Reader, which logs one line for each bad value and hands back nothing, so
 * later values are still checked. The ads need their key, user and units together, while each link
 * and the cap stand alone. load() adds the file access, and current() and use() share the single
 * stored value behind chosen().
 */
#include "settings/BuildSettings.h"

#include <algorithm>
#include <optional>

#include "base/JsonMapper.h"
#include "platform/AssetError.h"
#include "platform/Log.h"
#include "platform/TextAsset.h"
#include "platform/UrlOpener.h"

namespace {

constexpr const char* kAdsOff = "ads are off";
constexpr const char* kLinkOff = "that link is off";

// Empty until use() or current() stores something. As a function-local static it is built on the
// first call, so it does not depend on the start-up order of other globals.
std::optional<BuildSettings>& chosen() {
  static std::optional<BuildSettings> settings;
  return settings;
}

// The lower bound leaves out the space (0x20) as well as control characters, so "two words" fails.
// Empty text and text above 256 bytes fail too.
bool printable_line(std::string_view text) {
  return !text.empty() && text.size() <= 256 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c != 0x7F; });
}

bool ad_unit_id(std::string_view text) {
  return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Reads one settings text. Messages are written by hand, never taken from the JSON reader:
// its own messages quote the values they found, and one of the values is the SDK key.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  // The object under `key` of `parent`, or nothing (with one line) when it is absent or not
  // an object.
  std::optional<engine::JsonObject> object(const engine::JsonObject& parent, const std::string& key,
                                           const char* consequence) {
    const std::optional<engine::JsonValue> v = parent.find(key);
    // The comma runs the log call first and then returns nullopt. The same form is used for each
    // refusal in this class.
    if (!v) return missing(key, consequence), std::nullopt;
    try {
      return v->as_object();
    } catch (const engine::JsonError&) {
      return malformed(key, "an object", consequence), std::nullopt;
    }
  }

  // The text under `key`, when it is a string that passes `sound`; else nothing, with one
  // line saying what was expected.
  template <class Check>
  std::optional<std::string> text(const engine::JsonObject& parent, const std::string& prefix,
                                  const std::string& key, Check sound, const char* expected,
                                  const char* consequence) {
    const std::string name = prefix + key;
    const std::optional<engine::JsonValue> v = parent.find(key);
    if (!v) return missing(name, consequence), std::nullopt;
    std::string out;
    try {
      // A value of the wrong kind throws here and one that fails the check is refused below. Both
      // give the same line, which names the key and the expected form but not the value.
      out = v->as_string();
    } catch (const engine::JsonError&) {
      return malformed(name, expected, consequence), std::nullopt;
    }
    if (!sound(out)) return malformed(name, expected, consequence), std::nullopt;
    return out;
  }

  // The number under `key`, when it lies in [low, high]; nothing when it is absent, or
  // with one line when it is something else.
  std::optional<double> number(const engine::JsonObject& parent, const std::string& key, double low,
                               double high, const std::string& expected,
                               const std::string& consequence) {
    const std::optional<engine::JsonValue> v = parent.find(key);
    // Absence is silent here, unlike in object() and text(), because the caller has a default to
    // fall back on.
    if (!v) return std::nullopt;
    double out = 0;
    try {
      out = v->as_double();
    } catch (const engine::JsonError&) {
      return malformed(key, expected.c_str(), consequence.c_str()), std::nullopt;
    }
    // Written as a negated "inside the range" so that not-a-number, which compares false with both
    // ends, is refused as well.
    if (!(out >= low && out <= high))
      return malformed(key, expected.c_str(), consequence.c_str()), std::nullopt;
    return out;
  }

  void unreadable(const std::string& why) {
    engine::Log::error(source_ + ": " + why + "; ads and store links are off");
  }

 private:
  void missing(const std::string& key, const char* consequence) {
    engine::Log::error(source_ + ": \"" + key + "\" is missing; " + consequence);
  }
  void malformed(const std::string& key, const char* expected, const char* consequence) {
    engine::Log::error(source_ + ": \"" + key + "\" is malformed (" + expected + " expected); " +
                       consequence);
  }

  std::string source_;
};

}  // namespace

BuildSettings BuildSettings::read(std::string_view text, const std::string& source) {
  BuildSettings out;
  Reader reader(source);
  std::optional<engine::JsonObject> root;
  try {
    // Both steps can throw: parse() on broken JSON, as_object() on sound JSON that is something
    // else, such as a lone string. The handler tells the two apart for the message.
    root = engine::JsonMapper::parse(text, source).as_object();
  } catch (const engine::JsonError& e) {
    // Only the position: the parser's detail quotes the text it stopped at.
    if (e.line() > 0)
      reader.unreadable("not valid JSON at line " + std::to_string(e.line()) + ", column " +
                        std::to_string(e.column()));
    else
      reader.unreadable(e.path().empty() && e.problem().starts_with("not valid JSON")
                            ? "not valid JSON"
                            : "not a JSON object");
    // Still in its default state: ads off, all links empty, cap 90 seconds.
    return out;
  }

  // Key, user and units are all read before any of them is judged, so a file with several bad
  // values gets a line for each in one run.
  const auto key = reader.text(
      *root, "", "sdk_key", [](std::string_view t) { return SdkKey::well_formed(t); },
      "86 letters, digits and underscores", kAdsOff);
  const auto user = reader.text(*root, "", "user_id", printable_line,
                                "one word of printable characters", kAdsOff);
  bool units_sound = false;
  if (const auto units = reader.object(*root, "ad_units", kAdsOff)) {
    const char* hex = "16 lower-case hexadecimal digits";
    // Each unit is read into its own constant first. Chaining the reads with && would stop at the
    // first bad one and leave the others unreported.
    const auto i = reader.text(*units, "ad_units.", "interstitial", ad_unit_id, hex, kAdsOff);
    const auto r = reader.text(*units, "ad_units.", "rewarded", ad_unit_id, hex, kAdsOff);
    const auto b = reader.text(*units, "ad_units.", "banner", ad_unit_id, hex, kAdsOff);
    const auto a = reader.text(*units, "ad_units.", "app_open", ad_unit_id, hex, kAdsOff);
    units_sound = i && r && b && a;
    // The order must match the declaration order of AdUnits, since all four are plain strings and
    // a swap would still compile.
    if (units_sound) out.ad_units_ = {*i, *r, *b, *a};
  }
  out.ads_on_ = key && user && units_sound;
  // Key and user are kept only when the ads are on. With a sound key but no user_id, sdk_key()
  // stays empty.
  if (out.ads_on_) {
    out.sdk_key_ = SdkKey(*key);
    out.user_id_ = *user;
  }

  // A missing "store" gives this one line instead of one for each link inside it.
  if (const auto store = reader.object(*root, "store", "the store links are off")) {
    const auto link = [&](const std::string& name) {
      return reader
          .text(*store, "store.", name, engine::UrlOpener::acceptable, "an https:// address",
                kLinkOff)
          .value_or("");
    };
    out.store_.own_page = link("own_page");
    // The array counts from 0 and the keys from 1: promoted[0] comes from "promoted_1",
    // promoted[3] from "promoted_4".
    for (std::size_t k = 0; k < out.store_.promoted.size(); ++k)
      out.store_.promoted[k] = link("promoted_" + std::to_string(k + 1));
    out.store_.featured = link("featured");
    out.store_.developer_page = link("developer_page");
  }

  // Through int, because std::to_string on a double would print 86400.000000 instead of 86400.
  const auto whole = [](double seconds) { return std::to_string(static_cast<int>(seconds)); };
  // A refused cap falls back to the default and leaves ads_on_ alone.
  out.interstitial_cap_ =
      reader
          .number(*root, "interstitial_cap_seconds", 0, kLongestInterstitialCap,
                  "a number of seconds from 0 to " + whole(kLongestInterstitialCap),
                  "interstitials are paced every " + whole(kDefaultInterstitialCap) + " seconds")
          .value_or(kDefaultInterstitialCap);
  return out;
}

BuildSettings BuildSettings::load(const std::filesystem::path& file) {
  try {
    const engine::TextAsset asset = engine::TextAsset::from_file(file);
    // read() handles its own JSON errors, so the handler below only has to deal with a file that
    // could not be read.
    return read(asset.text(), asset.name());
  } catch (const engine::AssetError& e) {
    engine::Log::error(std::string(e.what()) + "; ads and store links are off");
    return {};
  }
}

const BuildSettings& BuildSettings::current() {
  // The file is read at most once here: even a failed load stores a default value, so later calls
  // neither retry nor log again. If use() came first, the file is not touched.
  if (!chosen()) chosen() = load(std::filesystem::path(DECANT_LEVELS_DIR) / "settings.json");
  return *chosen();
}

void BuildSettings::use(BuildSettings settings) { chosen() = std::move(settings); }
