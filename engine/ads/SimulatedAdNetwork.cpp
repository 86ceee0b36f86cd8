/*
 * Runs each ad unit as a small state machine, from Empty to Loading to Ready and back to Empty
 * once shown, and turns the results into queued events. Calls from the game change state and due
 * times but raise nothing themselves. The work happens in late(), which completes due loads, reads
 * the pointer, refreshes the countdown and then raises the queue. Which card is up is known only
 * to the overlay, so the card's methods ask it first. The banner has a slot of its own outside the
 * map, so code that walks the slots has a separate step for it.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Time.h"

namespace engine {
namespace {

// As a due time, infinity parks a load: no clock reading reaches it, and seconds_until_due()
// leaves it out.
constexpr double kNever = std::numeric_limits<double>::infinity();

const AdError kNoFill{204, "No fill"};
const AdError kForced{-1, "The test made this load fail"};
const AdError kNoKey{-2, "The ad service was started without a key"};
const AdError kShowFailed{-23, "The test advertisement could not be shown"};
const AdError kNotReady{-24, "No advertisement is ready for this ad unit"};
const AdError kBusy{-25, "Another advertisement is on screen"};
const AdReward kTestReward{"TEST REWARD", 1};

// Builds the text kept for requests(): the action, the format's name and the unit, parted by
// single spaces.
std::string request(std::string_view what, AdFormat format, const std::string& unit) {
  return std::string(what) + " " + std::string(ad_format_name(format)) + " " + unit;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(World& world, Settings settings)
    : settings_(settings), generator_(settings.seed), overlay_(world) {}

double SimulatedAdNetwork::now() const { return Time::unscaled_now(); }

// The result lies in [0, 1), so a show failure chance of 0 never fails a show and a fill of 1
// never refuses a load. Each call moves the generator on, so one draw more or less changes the
// outcomes that follow for the same seed.
double SimulatedAdNetwork::chance() {
  // 53 random bits: the same on every platform, unlike the standard distributions.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void SimulatedAdNetwork::set_key(std::string_view key) {
  // The network needs only to know that it has a key; the key itself is never kept.
  key_given_ = !key.empty();
  note("set key");
}

void SimulatedAdNetwork::set_user(std::string_view user) { note("set user " + std::string(user)); }

void SimulatedAdNetwork::start() {
  note("start");
  // A repeated start is still recorded, but it restarts no load and raises no second event.
  if (started_) return;
  // Must be set before the loads below, because begin_load() reads it to choose between a real due
  // time and kNever. Loads that complete_loads_now() has already given a finite due time are left
  // as they are.
  started_ = true;
  // Loads asked for before initialisation begin their latency now.
  for (auto& [key, slot] : slots_)
    if (slot.stage == Stage::Loading && slot.due == kNever) begin_load(slot);
  if (banner_ && banner_->slot.due == kNever) begin_load(banner_->slot);
  raise_later([this] { initialised.raise(); });
}

// Before start() the load is parked. Afterwards, at time 10 with a latency of 1.5, it is due at
// 11.5; a negative latency counts as 0, which makes it due at once.
void SimulatedAdNetwork::begin_load(Slot& slot) {
  slot.stage = Stage::Loading;
  slot.due = started_ ? now() + std::max(0.0, settings_.latency) : kNever;
  slot.order = next_order_++;
}

void SimulatedAdNetwork::load(AdFormat format, const std::string& unit) {
  note(request("load", format, unit));
  // The first request for a unit creates its slot here, already Empty, so it goes straight on to
  // loading.
  Slot& slot = slots_[{format, unit}];
  // One advertisement per unit: a second request while one is on its way or ready is moot.
  if (slot.stage == Stage::Empty) begin_load(slot);
}

bool SimulatedAdNetwork::ready(AdFormat format, const std::string& unit) const {
  const auto it = slots_.find({format, unit});
  return it != slots_.end() && it->second.stage == Stage::Ready;
}

void SimulatedAdNetwork::show(AdFormat format, const std::string& unit, std::string_view,
                              std::string_view) {
  note(request("show", format, unit));
  // Refused before the slot is touched, so an advertisement that is ready stays ready for a later
  // try.
  if (overlay_.card()) return report_display_failure(format, unit, kBusy);
  const auto it = slots_.find({format, unit});
  if (it == slots_.end() || it->second.stage != Stage::Ready)
    return report_display_failure(format, unit, kNotReady);
  it->second.stage = Stage::Empty;  // shown or failed, the advertisement is used up
  if (chance() < settings_.showfail) return report_display_failure(format, unit, kShowFailed);
  open(format, unit);
}

// Sets the unit and the countdown's end before the card can use them. The end is set for every
// format but read only while a rewarded card is up. The interstitial's time is stamped here
// because the cap runs from when one goes on screen, not from its load or its closing.
void SimulatedAdNetwork::open(AdFormat format, const std::string& unit) {
  shown_unit_ = unit;
  if (format == AdFormat::Interstitial) last_interstitial_ = now();
  countdown_end_ = now() + kRewardSeconds;
  overlay_.open_card(format, {[this] { close_ad(); }, [this] { click_card(); }});
  // A handler may open a card during deliver(), after this frame's own countdown update, so the
  // text is filled in at once.
  update_countdown();
  switch (format) {
    case AdFormat::Interstitial:
      raise_later([this, unit] { interstitial.displayed.raise(unit); });
      break;
    case AdFormat::Rewarded:
      // Both events share one queued step, so the display is always reported before its revenue
      // and no other queued event falls between them.
      raise_later([this, unit] {
        rewarded.displayed.raise(unit);
        rewarded.revenue_paid.raise(unit);
      });
      break;
    case AdFormat::AppOpen:
      raise_later([this, unit] { app_open.displayed.raise(unit); });
      break;
    case AdFormat::Banner:
      break;
  }
}

void SimulatedAdNetwork::report_display_failure(AdFormat format, const std::string& unit,
                                                AdError error) {
  // App-open advertisements have no failure event; the game asks again when it wants one.
  if (format == AdFormat::Interstitial)
    raise_later([this, unit, error] { interstitial.display_failed.raise(unit, error); });
  else if (format == AdFormat::Rewarded)
    raise_later([this, unit, error] { rewarded.display_failed.raise(unit, error); });
}

// A card opened at time 10 has its end at 15: closing at 14.9 earns nothing, closing at exactly 15
// earns the reward. With no card up the answer is false.
bool SimulatedAdNetwork::reward_earned() const {
  return overlay_.card() == AdFormat::Rewarded && now() >= countdown_end_;
}

// Moving the end to the present is enough, since reward_earned() accepts equality; the card stays
// up until it is closed.
void SimulatedAdNetwork::finish_countdown() {
  if (overlay_.card() != AdFormat::Rewarded) return;
  countdown_end_ = now();
  update_countdown();
}

void SimulatedAdNetwork::close_ad() {
  const std::optional<AdFormat> format = overlay_.card();
  if (!format) return;
  // Read before the card comes down, because reward_earned() needs a rewarded card on screen. The
  // unit is copied too, as a later show may overwrite shown_unit_ before the event is raised.
  const bool earned = reward_earned();
  const std::string unit = shown_unit_;
  overlay_.close_card();
  switch (*format) {
    case AdFormat::Interstitial:
      raise_later([this, unit] { interstitial.hidden.raise(unit); });
      break;
    case AdFormat::Rewarded:
      // The reward goes out before the hidden event, so a handler of the latter can already count
      // on it.
      raise_later([this, unit, earned] {
        if (earned) rewarded.reward_received.raise(unit, kTestReward);
        rewarded.hidden.raise(unit);
      });
      break;
    case AdFormat::AppOpen:
      raise_later([this, unit] { app_open.hidden.raise(unit); });
      break;
    case AdFormat::Banner:
      break;
  }
}

// A click leaves the card up. On an app-open card it raises no event.
void SimulatedAdNetwork::click_card() {
  const std::string unit = shown_unit_;
  if (overlay_.card() == AdFormat::Interstitial)
    raise_later([this, unit] { interstitial.clicked.raise(unit); });
  else if (overlay_.card() == AdFormat::Rewarded)
    raise_later([this, unit] { rewarded.clicked.raise(unit); });
}

// Rounding up means 4.2 seconds left reads as 5 and 0.3 reads as 1, so the text never shows 0
// before the reward is earned.
void SimulatedAdNetwork::update_countdown() {
  if (overlay_.card() != AdFormat::Rewarded) return;
  const double left = countdown_end_ - now();
  overlay_.set_countdown_text(
      left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
               : "Reward earned: close to collect it");
}

void SimulatedAdNetwork::create_banner(const std::string& unit, AdBannerPosition) {
  note("create banner " + unit + " bottom-centre");
  // One banner exists at a time: a second create is recorded but ignored, even for another unit,
  // until the first is destroyed.
  if (banner_) return;
  banner_ = Banner{unit, {}, false, false, false};
  begin_load(banner_->slot);
  overlay_.build_banner([this] { click_banner(); });
}

// This sets a wish, which may come before the load is done; report_load() calls update_banner()
// again, and the strip appears then. Another unit's name changes nothing.
void SimulatedAdNetwork::show_banner(const std::string& unit) {
  note("show banner " + unit);
  if (banner_ && banner_->unit == unit) banner_->shown = true;
  update_banner();
}

void SimulatedAdNetwork::hide_banner(const std::string& unit) {
  note("hide banner " + unit);
  if (banner_ && banner_->unit == unit) banner_->shown = false;
  update_banner();
}

void SimulatedAdNetwork::destroy_banner(const std::string& unit) {
  note("destroy banner " + unit);
  if (!banner_ || banner_->unit != unit) return;
  // Dropping the record also drops a load still on its way. Events already queued hold their own
  // copy of the unit and are still raised.
  banner_.reset();
  overlay_.remove_banner();
}

void SimulatedAdNetwork::update_banner() {
  const bool on = banner_ && banner_->shown && banner_->loaded;
  overlay_.show_banner(on);
  // Hiding and showing the same banner again passes here with the flag set, so its revenue is
  // reported once.
  if (on && !banner_->paid) {
    banner_->paid = true;
    const std::string unit = banner_->unit;
    raise_later([this, unit] { banner.revenue_paid.raise(unit); });
  }
}

void SimulatedAdNetwork::click_banner() {
  if (!banner_) return;
  const std::string unit = banner_->unit;
  // The test banner has no landing page, so it never expands.
  raise_later([this, unit] { banner.clicked.raise(unit); });
}

// Counts add up over calls: 2 and then 1 make three loads fail. A negative count adds nothing, and
// cannot take back failures already asked for.
void SimulatedAdNetwork::fail_next_loads(int count, std::optional<AdFormat> only) {
  if (only)
    forced_[*only] += std::max(0, count);
  else
    forced_any_ += std::max(0, count);
}

// Only moves due times; the loads finish in the next late(). A load parked before start() becomes
// due as well, while one already overdue keeps its earlier time.
void SimulatedAdNetwork::complete_loads_now() {
  const double t = now();
  for (auto& [key, slot] : slots_)
    if (slot.stage == Stage::Loading) slot.due = std::min(slot.due, t);
  if (banner_ && banner_->slot.stage == Stage::Loading)
    banner_->slot.due = std::min(banner_->slot.due, t);
}

// The order of the checks matters: only the last draws a random number, so a load that fails
// earlier uses none of the seeded sequence.
std::optional<AdError> SimulatedAdNetwork::load_outcome(AdFormat format) {
  // A format's own count is spent before the shared one: with 1 for rewarded and 1 for any format,
  // two rewarded loads in a row fail.
  if (int& n = forced_[format]; n > 0) {
    --n;
    return kForced;
  }
  if (forced_any_ > 0) {
    --forced_any_;
    return kForced;
  }
  // Checked when the load completes, so a key given while it was on its way still counts.
  if (!key_given_) return kNoKey;
  if (format == AdFormat::Interstitial && interstitial_paced_out()) return kNoFill;
  if (chance() >= settings_.fill) return kNoFill;
  return std::nullopt;
}

// With a cap of 30 and the last interstitial opened at 100, a load completing at 129 is held back,
// while one at 130 goes on to the fill draw. Without a cap the hold is not consulted either, but
// it stays in place should a cap be set later.
bool SimulatedAdNetwork::interstitial_paced_out() {
  if (settings_.interstitial_cap <= 0) return false;
  if (hold_) {
    if (!hold_()) return true;
    hold_ = nullptr;
  }
  // Decided when the load completes, not when the ad is shown: a ready interstitial is
  // always at least a cap after the one before, however long it waits to be shown.
  return last_interstitial_ && now() < *last_interstitial_ + settings_.interstitial_cap;
}

// Gathers the due loads first and decides them afterwards, because each decision may use up a
// forced failure or a random draw and so must follow request numbers, not the map's order.
void SimulatedAdNetwork::complete_due_loads() {
  struct Due {
    std::uint64_t order;
    AdFormat format;
    std::string unit;
  };
  std::vector<Due> due;
  const double t = now();
  for (auto& [key, slot] : slots_)
    if (slot.stage == Stage::Loading && slot.due <= t)
      due.push_back({slot.order, key.first, key.second});
  if (banner_ && banner_->slot.stage == Stage::Loading && banner_->slot.due <= t)
    due.push_back({banner_->slot.order, AdFormat::Banner, banner_->unit});
  // Sorted by number, not by due time: if number 3 was due at 10.0 and number 2 at 10.1, a frame
  // at 10.2 still completes number 2 first.
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
  for (const Due& d : due) report_load(d.format, d.unit, load_outcome(d.format));
}

void SimulatedAdNetwork::report_load(AdFormat format, const std::string& unit,
                                     const std::optional<AdError>& error) {
  if (format == AdFormat::Banner) {
    // A banner never becomes Ready; its loaded flag carries the result instead. This branch needs
    // the banner to exist.
    banner_->slot.stage = Stage::Empty;
    banner_->loaded = !error;
    if (error)
      raise_later([this, unit, e = *error] { banner.load_failed.raise(unit, e); });
    else
      raise_later([this, unit] { banner.loaded.raise(unit); });
    // Comes after the loaded event is queued, so any revenue event this causes is raised after it.
    update_banner();
    return;
  }
  // Set before the event is raised, so a loaded handler can show the advertisement at once, and a
  // failure handler finds the slot Empty and can load again.
  slots_[{format, unit}].stage = error ? Stage::Empty : Stage::Ready;
  switch (format) {
    case AdFormat::Interstitial:
      if (error)
        raise_later([this, unit, e = *error] { interstitial.load_failed.raise(unit, e); });
      else
        raise_later([this, unit] { interstitial.loaded.raise(unit); });
      break;
    case AdFormat::Rewarded:
      if (error)
        raise_later([this, unit, e = *error] { rewarded.load_failed.raise(unit, e); });
      else
        raise_later([this, unit] { rewarded.loaded.raise(unit); });
      break;
    case AdFormat::AppOpen:
      // App-open load failures are not reported to the game.
      if (!error) raise_later([this, unit] { app_open.loaded.raise(unit); });
      break;
    case AdFormat::Banner:
      break;
  }
}

// Tells how long nothing here will change by itself, or infinity when no load or countdown is
// running.
double SimulatedAdNetwork::seconds_until_due() const {
  double soonest = std::numeric_limits<double>::infinity();
  const auto consider = [&](const Slot& slot) {
    if (slot.stage == Stage::Loading && slot.due != kNever)
      soonest = std::min(soonest, slot.due - now());
  };
  for (const auto& [key, slot] : slots_) consider(slot);
  if (banner_) consider(banner_->slot);
  // The countdown's text changes on each whole second left.
  if (overlay_.card() == AdFormat::Rewarded) {
    const double left = countdown_end_ - now();
    // With 3.4 seconds left the next whole second is 0.4 away.
    if (left > 0) soonest = std::min(soonest, left - std::floor(left));
  }
  // An overdue load gives a negative wait, which becomes 0.
  return std::max(0.0, soonest);
}

// Delivery comes last so that events from loads and clicks go out in the same frame. The pointer
// is read before the countdown, so a card closed by a click gets no further text.
void SimulatedAdNetwork::late(World&) {
  complete_due_loads();
  overlay_.route_pointer();
  update_countdown();
  deliver();
}

void SimulatedAdNetwork::deliver() {
  // Handlers may ask for more (a reload after a close); what they cause is raised here too.
  for (std::size_t i = 0; i < queued_.size(); ++i) {
    // Moved out before the call, because a handler may add to the queue and make the vector
    // reallocate, which would destroy the function while it runs. The index stays valid for the
    // same case.
    auto raise = std::move(queued_[i]);
    raise();
  }
  queued_.clear();
}

}  // namespace engine
