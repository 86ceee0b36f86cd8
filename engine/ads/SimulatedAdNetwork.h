#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "platform/AdNetworkControls.h"
#include "platform/AdService.h"

namespace engine {

// Our own stand-in for an ad network, as a developer build of a mobile game uses one: loads
// complete after a latency and find an advertisement with a fill chance, and what is shown
// is a clearly labelled test advertisement drawn over everything (see AdOverlay). A
// rewarded one counts down 5 seconds; closing it after that grants the reward, closing it
// earlier grants none.
//
// Time here is real (unscaled) time, since the game's clock stands still while an
// advertisement is up. Outcomes come from the network's own seeded generator, so a run with
// the same seed and the same frames repeats exactly. Events are queued and raised in the
// frame loop's late step.
//
// Like a real network it can pace interstitials for the publisher: with a cap, a load of an
// interstitial finds no fill until the cap has passed since the last one went on screen,
// and none at all while the publisher's hold (a first level not yet finished) is on.
class SimulatedAdNetwork : public AdService, public AdNetworkControls {
 public:
  struct Settings {
    double fill = 0.9;
    double latency = 1.5;
    double showfail = 0.0;
    std::uint64_t seed = 1;
    double interstitial_cap = 0;  // seconds between interstitials; 0: no pacing at all
  };
  // How long a rewarded advertisement must run before it earns its reward.
  static constexpr double kRewardSeconds = 5.0;

  SimulatedAdNetwork(World& world, Settings settings);

  void set_key(std::string_view key) override;
  void set_user(std::string_view user) override;
  void start() override;
  void create_banner(const std::string& unit, AdBannerPosition position) override;
  void show_banner(const std::string& unit) override;
  void hide_banner(const std::string& unit) override;
  void destroy_banner(const std::string& unit) override;

  void set_fill(double chance) override { settings_.fill = chance; }
  void set_latency(double seconds) override { settings_.latency = seconds; }
  void set_show_failure(double chance) override { settings_.showfail = chance; }
  void set_interstitial_cap(double seconds) override { settings_.interstitial_cap = seconds; }
  // While a cap is set, interstitials find no fill until `released` first answers true;
  // from then on it is not asked again.
  void hold_interstitials_until(std::function<bool()> released) { hold_ = std::move(released); }
  void fail_next_loads(int count, std::optional<AdFormat> only = std::nullopt) override;
  void complete_loads_now() override;
  std::optional<AdFormat> on_screen() const override { return overlay_.card(); }
  bool reward_earned() const override;
  void finish_countdown() override;
  void close_ad() override;
  bool banner_visible() const override { return overlay_.banner_shown(); }
  const std::vector<std::string>& requests() const override { return requests_; }

  void late(World& world) override;
  double seconds_until_due() const override;

 protected:
  void load(AdFormat format, const std::string& unit) override;
  bool ready(AdFormat format, const std::string& unit) const override;
  void show(AdFormat format, const std::string& unit, std::string_view placement,
            std::string_view custom_data) override;

 private:
  enum class Stage { Empty, Loading, Ready };
  // One ad unit's single advertisement: being loaded, or loaded and waiting to be shown.
  struct Slot {
    Stage stage = Stage::Empty;
    double due = 0;           // real time the load completes; held until start() before that
    std::uint64_t order = 0;  // loads due at the same moment complete in request order
  };
  using SlotKey = std::pair<AdFormat, std::string>;

  void note(std::string request) { requests_.push_back(std::move(request)); }
  void begin_load(Slot& slot);
  void complete_due_loads();
  // Decides the outcome of one completed load: a failure asked for by a test, or the fill.
  std::optional<AdError> load_outcome(AdFormat format);
  bool interstitial_paced_out();
  void report_load(AdFormat format, const std::string& unit, const std::optional<AdError>& error);
  void report_display_failure(AdFormat format, const std::string& unit, AdError error);
  void open(AdFormat format, const std::string& unit);
  void update_countdown();
  void update_banner();
  void click_banner();
  void click_card();
  void raise_later(std::function<void()> raise) { queued_.push_back(std::move(raise)); }
  void deliver();
  double chance();
  double now() const;

  Settings settings_;
  std::mt19937_64 generator_;
  AdOverlay overlay_;
  std::map<SlotKey, Slot> slots_;
  std::uint64_t next_order_ = 0;
  bool started_ = false;
  bool key_given_ = false;
  int forced_any_ = 0;
  std::map<AdFormat, int> forced_;
  std::function<bool()> hold_;
  std::optional<double> last_interstitial_;  // when the last one went on screen

  struct Banner {
    std::string unit;
    Slot slot;
    bool loaded = false;
    bool shown = false;
    bool paid = false;  // one revenue report per load, when it is first on screen
  };
  std::optional<Banner> banner_;

  std::string shown_unit_;
  double countdown_end_ = 0;
  std::vector<std::function<void()>> queued_;
  std::vector<std::string> requests_;
};

}  // namespace engine
