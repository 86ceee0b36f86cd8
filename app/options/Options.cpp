/*
 * Turns the argument list into an Options value or a one-line error, in a single pass from left to
 * right. Each option that needs a value takes it through a shared helper that moves the index, has
 * it checked where its form matters, and stores it. The first problem ends the pass and leaves the
 * options half filled, so a caller must test ok() before using them. The rule that ties --script
 * to --headless is tested after the loop, so the two may come in either order.
 */
#include "app/options/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "base/Excerpt.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/ScriptRunner.h"

namespace app {
namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12abc", an empty text
// and a leading space or plus sign do not. A false result does not mean out is untouched, since
// "12abc" has already stored 12.
template <class T>
bool parse_number(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// Splits at the first x, so "540x960" gives 540 and 960. In "540x960x2" the second part is
// "960x2", which parse_number refuses. Each side must lie between 64 and 16384.
bool parse_size(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 16384 && h <= 16384;
}

// "fill=0.9,latency=1.5,showfail=0,cap=90": any subset, each once.
std::string parse_ads(const std::string& text, AdOptions& ads) {
  // The cap is read into a plain double and copied only when its key was given, because an unset
  // ads.cap means the settings file decides, while 0 means no pacing.
  double cap = 0;
  const std::map<std::string, double*> fields{
      {"fill", &ads.fill}, {"latency", &ads.latency}, {"showfail", &ads.showfail}, {"cap", &cap}};
  std::size_t start = 0;
  // The test includes the end of the text, so an empty text or a trailing comma yields an empty
  // item, which is refused for lacking an equals sign. For "cap=90" the missing comma counts as
  // position 6, start becomes 7, and the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    const auto eq = item.find('=');
    if (eq == std::string::npos)
      return "--ads expects key=value pairs, got \"" + engine::excerpt(item) + "\"";
    const std::string key = item.substr(0, eq);
    auto it = fields.find(key);
    if (it == fields.end())
      return "--ads knows fill, latency, showfail and cap, not \"" + engine::excerpt(key) + "\"";
    double v = 0;
    // from_chars also reads "inf" and "nan", so the finite test is needed; nan would slip past
    // both v < 0 and v > 1.
    if (!parse_number(item.substr(eq + 1), v) || !std::isfinite(v) || v < 0)
      return "--ads " + key + " expects a number of 0 or more";
    if ((key == "fill" || key == "showfail") && v > 1)
      return "--ads " + key + " is a chance between 0 and 1";
    *it->second = v;
    if (key == "cap") ads.cap = cap;
    start = comma + 1;
  }
  return {};
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  // Returns a copy of the result with the error filled in, so one return statement can both report
  // and stop.
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option. One
    // that starts with two dashes counts as missing: "--script --headless" reports a missing file.
    // A single dash passes, so "-5" gets as far as the number checks.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--script") {
      if (!value(v)) return fail("--script expects a file");
      o.script = v;
    } else if (a == "--data-dir") {
      if (!value(v)) return fail("--data-dir expects a directory");
      o.data_dir = v;
    } else if (a == "--levels") {
      if (!value(v)) return fail("--levels expects a directory");
      o.levels_dir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot expects a PNG file");
      o.screenshot = v;
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      // The target is unsigned, so from_chars refuses a minus sign and a negative seed is an error
      // rather than a huge number.
      if (!value(v) || !parse_number(v, seed)) return fail("--seed expects a whole number");
      o.seed = seed;
    } else if (a == "--frames") {
      int n = 0;
      // The same bound as the script's frames: a mistyped count must not run for hours.
      if (!value(v) || !parse_number(v, n) || n < 0 || n > engine::ScriptRunner::kMaxFrames)
        return fail("--frames expects a count from 0 to " +
                    std::to_string(engine::ScriptRunner::kMaxFrames));
      o.frames = n;
    } else if (a == "--window") {
      if (!value(v) || !parse_size(v, o.window_width, o.window_height))
        return fail("--window expects WIDTHxHEIGHT, for example 540x960");
    } else if (a == "--ads") {
      if (!value(v)) return fail("--ads expects fill=F,latency=S,showfail=F,cap=S");
      // An empty string means success. The values go straight into o.ads, so a second --ads
      // changes only the keys it names.
      if (auto why = parse_ads(v, o.ads); !why.empty()) return fail(why);
    } else if (a == "--setting") {
      // Looks for the equals sign before the argument is taken. The position still fits v, which
      // is a copy of that argument, and the split at the first sign lets the value contain others.
      const auto eq = i + 1 < args.size() ? args[i + 1].find('=') : std::string::npos;
      if (eq == std::string::npos || !value(v))
        return fail("--setting expects NAME=VALUE, for example reduced-motion=on");
      std::string name = v.substr(0, eq), word = v.substr(eq + 1);
      // Checked here so that a mistyped name or value stops the program before a session exists.
      // GameSession::start applies the stored pairs later, in the order given.
      if (const std::string why = PlayerSettings::Check(name, word); !why.empty())
        return fail("--setting: " + why);
      o.settings.emplace_back(std::move(name), std::move(word));
    } else if (a == "--renderer") {
      if (!value(v) || (v != "gpu" && v != "software" && v != "auto"))
        return fail("--renderer expects gpu, software or auto");
      o.renderer = v;
    } else if (a == "--play") {
      PlayOptions play;
      // Takes two arguments, and || guarantees the mode is read before the level. Level 0 is
      // refused here, but whether a higher level exists is only found out when the session looks
      // it up.
      if (!value(play.mode) || !value(v) || !parse_number(v, play.level) || play.level < 1)
        return fail("--play expects a mode (Easy, Normal, Hard) and a level number");
      if (play.mode != "Easy" && play.mode != "Normal" && play.mode != "Hard")
        return fail("--play knows the modes Easy, Normal and Hard, not \"" +
                    engine::excerpt(play.mode) + "\"");
      o.play = play;
    } else {
      return fail("unknown option \"" + engine::excerpt(a) + "\" (see --help)");
    }
  }
  if (o.script && !o.headless) return fail("--script runs headless; add --headless");
  return result;
}

// Written by hand, not derived from the parser: a change to the default window size in Options, to
// the frame limit or to an option's name must be repeated here.
std::string usage_text() {
  return R"(Usage: decant [OPTIONS]

A puzzle game about pouring coloured liquid between bottles.

Options:
  --headless             run without a window or sound (fixed 1/60 s frames)
  --script FILE          play a script of commands (needs --headless); exit 0 when every
                         expectation held, 1 at the first failure, 2 for a malformed
                         script or a path that is not a readable file
  --data-dir DIR         keep progress in DIR instead of $XDG_DATA_HOME/decant
  --levels DIR           read Easy.json, Normal.json, Hard.json and settings.json from DIR
  --seed N               seed the random source, so a run repeats exactly
  --window WxH           window size in pixels (default 540x960)
  --mute                 no sound or music
  --screenshot FILE      write the last frame to a PNG file before exiting
  --frames N             stop after N frames (0 to 36000)
  --play MODE LEVEL      start straight in a level (MODE is Easy, Normal or Hard)
  --ads fill=F,latency=S,showfail=F,cap=S
                         the simulated ad network: fill chance, load seconds, show failure
                         chance, seconds between interstitials (0: no pacing)
  --setting NAME=VALUE   set and store a player setting, as the settings panel does; may be
                         given more than once (the README lists the names and values)
  --verbose              print every log line, not only warnings and errors (the log file
                         in $XDG_STATE_HOME/decant always has them all)
  --renderer gpu|software|auto
                         what draws the window: the graphics card, or SDL's software
                         renderer; auto (the default) takes the software one where the only
                         GL would run on the processor anyway
  --help                 show this text
  --version              show the version
)";
}

}  // namespace app
