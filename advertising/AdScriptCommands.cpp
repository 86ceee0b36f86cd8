/*
 * Turns the words of a play script into calls on the simulated ad network, and compares what the
 * network reports with what the script expects. Each command looks the network up afresh in the
 * current world. A refused argument or an unmet expectation leaves by an exception. Commands that
 * need time to pass play frames through the caller's function, which their handlers hold as a copy
 * because they run after the defining call has returned.
 */
#include "advertising/AdScriptCommands.h"

#include <cmath>
#include <string>

#include "platform/AdNetworkControls.h"
#include "platform/World.h"

namespace {

engine::AdNetworkControls& network() {
  engine::AdNetworkControls* controls = engine::AdNetworkControls::of(engine::World::current());
  if (!controls) throw engine::ScriptFailure("the ad service is not the simulated network");
  return *controls;
}

std::string showing() {
  const auto format = network().on_screen();
  return format ? std::string(engine::ad_format_name(*format)) : "NONE";
}

void set(const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  const double value = l.number_arg(1);
  if (what == "fail") {
    // A whole number equals its own floor, so 3 passes and 2.5 is refused before the cast could
    // cut it to 2.
    if (value < 0 || value != std::floor(value))
      throw engine::ScriptFailure("ads fail needs a whole number of loads, 0 or more");
    network().fail_next_loads(static_cast<int>(value));
  } else if (what == "latency" || what == "cap") {
    if (value < 0) throw engine::ScriptFailure("ads " + what + " needs 0 seconds or more");
    // Times have no upper limit, while the chances below stop at 1: latency 1.5 is accepted, fill
    // 1.5 throws and leaves the network unchanged.
    what == "latency" ? network().set_latency(value) : network().set_interstitial_cap(value);
  } else if (what == "fill" || what == "showfail") {
    if (value < 0 || value > 1)
      throw engine::ScriptFailure("ads " + what + " is a chance between 0 and 1");
    what == "fill" ? network().set_fill(value) : network().set_show_failure(value);
  } else {
    throw engine::ScriptFailure("ads knows fill, fail, latency, showfail and cap, not \"" + what +
                                "\"");
  }
}

}  // namespace

void define_ad_commands(engine::ScriptGrammar& grammar, std::function<void(int)> step_frames) {
  using A = engine::ScriptArg;
  grammar.define("ads", {A::Word, A::Number}, set);
  grammar.define("ad-close", {}, [step_frames](const engine::ScriptLine&) {
    if (!network().on_screen()) throw engine::ScriptFailure("no advertisement is on screen");
    network().close_ad();
    // Its events arrive in the frame loop; one frame lets the game hear them.
    step_frames(1);
  });
  grammar.define("ad-wait-reward", {}, [step_frames](const engine::ScriptLine&) {
    // A frame of any length ends the 5-second countdown well before this many.
    for (int frame = 0; frame < 100'000 && !network().reward_earned(); ++frame) {
      // Tested before each frame, so the wait ends as soon as the ad has gone without its reward.
      // An empty screen also compares unequal to Rewarded.
      if (network().on_screen() != engine::AdFormat::Rewarded)
        throw engine::ScriptFailure("no rewarded advertisement is on screen (" + showing() + ")");
      step_frames(1);
    }
    // The loop also ends when its frames run out, so the reward is asked for once more.
    if (!network().reward_earned()) throw engine::ScriptFailure("the reward was never earned");
  });
  grammar.define("expect-ad", {A::Word}, [](const engine::ScriptLine& l) {
    const std::string& want = l.args[0];
    const auto format = engine::ad_format_named(want);
    // NONE is let through first because it names an empty screen, not a format. The banner has its
    // own command below.
    if (want != "NONE" && (!format || *format == engine::AdFormat::Banner))
      throw engine::ScriptFailure(
          "expect-ad knows NONE, interstitial, rewarded and app-open, not \"" + want + "\"");
    if (showing() != want)
      throw engine::ScriptFailure("the advertisement on screen is " + showing());
  });
  grammar.define("expect-banner", {A::Word}, [](const engine::ScriptLine& l) {
    const std::string& want = l.args[0];
    if (want != "shown" && want != "hidden")
      throw engine::ScriptFailure("expect-banner knows shown and hidden, not \"" + want + "\"");
    const std::string is = network().banner_visible() ? "shown" : "hidden";
    if (is != want) throw engine::ScriptFailure("the banner is " + is);
  });
}
