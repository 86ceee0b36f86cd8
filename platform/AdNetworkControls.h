#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/AdFormat.h"

namespace engine {

class World;

// The levers of a simulated ad network, for tests, play scripts and a developer build: how
// loads turn out, and the player's hand on the advertisement that is on screen.
class AdNetworkControls {
 public:
  virtual ~AdNetworkControls() = default;

  // The world's simulated network, or nullptr when its ad service is a real one.
  static AdNetworkControls* of(World& world);

  // The chance (0 to 1) that a load finds an advertisement.
  virtual void set_fill(double chance) = 0;
  // Seconds of real time (not game time) a load takes.
  virtual void set_latency(double seconds) = 0;
  // The chance (0 to 1) that showing a ready advertisement fails.
  virtual void set_show_failure(double chance) = 0;
  // The publisher's pacing: at most one interstitial per `seconds` of real time, none
  // before the game's first-level hold is released; an interstitial load it refuses finds
  // no fill. 0 turns the pacing off.
  virtual void set_interstitial_cap(double seconds) = 0;
  // The next `count` loads to complete fail, of one format or of any.
  virtual void fail_next_loads(int count, std::optional<AdFormat> only = std::nullopt) = 0;
  // Every load under way completes in the next frame, whatever its latency.
  virtual void complete_loads_now() = 0;

  // The full-screen advertisement on screen, if any.
  virtual std::optional<AdFormat> on_screen() const = 0;
  // True once the rewarded advertisement on screen has run long enough to earn its reward.
  virtual bool reward_earned() const = 0;
  // Ends the countdown of the rewarded advertisement on screen, as if the player had watched.
  virtual void finish_countdown() = 0;
  // Closes the advertisement on screen as its close button would; a rewarded one closed
  // before its countdown ends grants nothing.
  virtual void close_ad() = 0;
  // True when the banner strip is on screen: shown, and loaded.
  virtual bool banner_visible() const = 0;

  // What the game has asked of the network, oldest first ("load rewarded 3f...", "start").
  virtual const std::vector<std::string>& requests() const = 0;
};

}  // namespace engine
