/*
 * Keeps one question about the current board with a background worker and turns its answer into a
 * banner, a toast or a lifted bottle with a glowing target. Each frame on_frame asks again if the
 * board has changed, polls for the answer and shows it, while RequestHint and HintNow go through
 * the same question and differ in how long they wait. The answer stays in known_ until the board
 * changes, so a second hint on the same board needs no new search.
 */
#include "components/hud/HintGiver.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "components/board/BoardConverter.h"
#include "components/hud/HudControls.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/BoxArea.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiCanvas.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace components {
namespace {

// Leaves a few milliseconds of the frame for everything else when the answer is not ready.
constexpr std::chrono::milliseconds kFrameWait{12};
constexpr float kPulseHertz = 1.2f;
// The glow spreads a little beyond the bottle it marks.
constexpr float kGlowSpread = 1.7f;
constexpr engine::Color kGlowColour = engine::Color::hex(0xfff2a8);
constexpr float kMovesRoom = 80;

std::string pours(int n) { return std::to_string(n) + (n == 1 ? " pour" : " pours"); }

}  // namespace

std::string HintGiver::ToastText(const Advice& advice) {
  if (advice.kind == Advice::Kind::Unknown)
    return "Too many ways to try: the hint cannot tell whether this board can still be won";
  if (advice.undo < 0) return "No way to win from here, not even from the first pour";
  return "No way to win from here: undo " + pours(advice.undo);
}

// A negative undo means that no earlier board can be won either, so the advice to undo is left
// out. With undo at 1 the second line reads "Undo 1 pour", with 3 "Undo 3 pours".
std::string HintGiver::DeadEndText(const Advice& advice) {
  const std::string line = "No moves lead to a win. Undo or restart.";
  if (advice.undo < 0) return line;
  return line + "\nUndo " + pours(advice.undo) + " to reach a board that can be won";
}

float HintGiver::BannerDrop(const HudMetrics& metrics) {
  // Clear of the pours and the par, which hang under the top bar and grow with it.
  return metrics.edge + metrics.barHeight + kMovesRoom + 70;
}

void HintGiver::on_start() {
  worker_ = std::make_unique<AdviceWorker>();
  engine::Entity& marker = world().create("HintMarker");
  auto& renderer = marker.add<engine::SpriteRenderer>(glow, kGlowColour);
  // Behind the glass, in front of the background.
  renderer.set_order_in_layer(-1);
  marker.set_active(false);
  marker_ = engine::make_ref(renderer);
}

// True means that question_ and known_ belong to the board as it stands now, so callers may wait
// for the answer or use it only after that.
bool HintGiver::AskIfNew() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || !worker_) return false;
  std::optional<rules::Board> now = BoardConverter::FromGame(*board);
  if (!now) return false;
  const std::size_t depth = board->UndoHistory().size();
  // The depth counts as well as the layout: a pour and its reverse can bring back the same board
  // with two more steps to undo, and the advice on how far to undo would then differ.
  if (asked_ && *asked_ == *now && askedDepth_ == depth) return true;
  // The board changed: the player has acted on whatever was shown.
  EndPulse();
  if (banner) banner->set_active(false);
  known_.reset();
  // Read once per question, so switching the setting takes effect with the next change of the
  // board.
  warn_ = PlayerSettings::IsOn(PlayerSettings::Toggle::DeadEnd);
  std::vector<rules::Board> history = BoardConverter::UndoBoards(*board, *now);
  // The copy has to be taken before the board is moved into the question below.
  asked_ = *now;
  askedDepth_ = depth;
  question_ = worker_->ask({std::move(*now), std::move(history)});
  KeepAwake();
  return true;
}

bool HintGiver::Busy() const {
  return (asked_ && !known_) || target_ || (toast && toast->Showing());
}

// The flag keeps it to one routine at a time, however many callers ask. StayAwake clears it on its
// way out, so the next call can start a new one.
void HintGiver::KeepAwake() {
  if (awake_) return;
  awake_ = true;
  run(StayAwake());
}

engine::Routine HintGiver::StayAwake() {
  while (Busy()) co_await engine::next_frame();
  awake_ = false;
}

// The wish is noted before the board is looked at. If the board is still moving or the answer is
// late, on_frame finds hintWanted_ set and shows the hint later.
void HintGiver::RequestHint() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || board->CurrentState() != Level_Manager::State::Playing) return;
  board->Attempt().HintTaken();
  hintWanted_ = true;
  if (!AskIfNew()) return;
  if (!known_) known_ = worker_->answer(question_, kFrameWait);
  if (known_) Show(*known_);
}

// Blocks the caller until the worker answers. Outside play it returns Won without asking or
// showing anything, and it returns nothing when the board cannot be read at the moment.
std::optional<Advice> HintGiver::HintNow() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return std::nullopt;
  if (board->CurrentState() != Level_Manager::State::Playing)
    return Advice{Advice::Kind::Won, {}, -1};
  board->Attempt().HintTaken();
  if (!AskIfNew()) return std::nullopt;
  while (!known_) known_ = worker_->answer(question_, std::chrono::seconds(1));
  ShowBanner(*known_);
  Show(*known_);
  return known_;
}

void HintGiver::on_frame() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return;
  if (board->CurrentState() != Level_Manager::State::Playing) {
    EndPulse();
    hintWanted_ = false;
    if (banner) banner->set_active(false);
  } else {
    Pulse();
    if (AskIfNew()) {
      if (!known_) {
        // A wait of zero only polls, so a long search does not hold up the frame.
        known_ = worker_->answer(question_, std::chrono::milliseconds(0));
        if (known_) ShowBanner(*known_);
      }
      if (known_ && hintWanted_) Show(*known_);
    }
  }
}

void HintGiver::ShowBanner(const Advice& advice) {
  if (!banner) return;
  // Below the top bar, which a landscape window draws larger; there the board takes the
  // middle from top to bottom, so the banner goes to the free side under the pause button.
  const engine::Ref<engine::UiCanvas> canvas = entity().get<engine::UiCanvas>();
  const engine::Ref<HudControls> controls = entity().get<HudControls>();
  const bool wide = canvas && canvas->size().x > canvas->size().y;
  auto& rect = *banner->get<engine::UiRect>();
  if (wide) {
    const float s = controls ? controls->landscapeScale : 1;
    rect.anchor_min = rect.anchor_max = {0, 0};
    // The position is that of the banner's middle, hence the half sizes: with an edge of 20 and a
    // width of 400 the middle lies at x 220, leaving the left side 20 from the border.
    rect.position = {metrics.edge + rect.size.x * 0.5f,
                     metrics.edge + metrics.barHeight * s + 30 + rect.size.y * 0.5f};
  } else {
    rect.anchor_min = rect.anchor_max = {0.5f, 0};
    rect.position = {0, BannerDrop(metrics)};
  }
  // Unknown raises no banner, since the search has not shown that the board is lost.
  const bool show = warn_ && advice.kind == Advice::Kind::DeadEnd;
  if (show && bannerText) bannerText->text = DeadEndText(advice);
  banner->set_active(show);
}

void HintGiver::Show(const Advice& advice) {
  // Cleared first, whatever the advice, or on_frame would show the same answer again every frame.
  hintWanted_ = false;
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return;
  switch (advice.kind) {
    case Advice::Kind::Won:
      return;
    case Advice::Kind::DeadEnd:
    case Advice::Kind::Unknown:
      if (!toast) return;
      toast->Show(ToastText(advice));
      KeepAwake();
      return;
    case Advice::Kind::Pour:
      break;
  }
  const auto& holders = board->Holders();
  source_ = holders.at(static_cast<std::size_t>(advice.pour.from));
  target_ = holders.at(static_cast<std::size_t>(advice.pour.to));
  // Puts down any other lifted bottle first, so that the hint's source is the only one raised.
  for (const auto& h : holders)
    if (h && h->IsPen() && h != source_) h->_ClcPending();
  if (!source_->IsPen()) source_->StartPending();
  pulseFrame_ = engine::Time::frame();
  pulseStart_ = engine::Time::unscaled_now();
  if (marker_) marker_->entity().set_active(true);
  KeepAwake();
  Pulse();
}

// Ends the glow as soon as the player taps, a pour starts or the source is no longer lifted. A tap
// in the frame the glow began is ignored, because it may be the one that asked for the hint.
void HintGiver::Pulse() {
  if (!target_) return;
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  const bool tapped = engine::Time::frame() != pulseFrame_ && engine::Input::pointer_went_down();
  if (!board || board->_IsTra || !source_ || !source_->IsPen() || tapped) {
    EndPulse();
    return;
  }
  const engine::Ref<engine::BoxArea> area = target_->entity().get<engine::BoxArea>();
  if (!marker_ || !area) return;
  const engine::Bounds box = area->bounds();
  const engine::Bounds picture = marker_->local_bounds();
  const engine::Vec3 size = box.max() - box.min();
  const engine::Vec3 own = picture.max() - picture.min();
  // The larger ratio makes the glow cover the box in its longer direction. For a 1 by 1 picture
  // and a 1 by 3 box the scale is 1.7 * 3 = 5.1, and the narrowing below leaves it 3.06 wide.
  const float scale = kGlowSpread * std::max(size.x / own.x, size.y / own.y);
  engine::Transform& at = marker_->transform();
  at.set_position({box.center.x, box.center.y, 0});
  at.set_local_scale({scale * 0.6f, scale, 1});
  const auto t = static_cast<float>(engine::Time::unscaled_now() - pulseStart_);
  engine::Color colour = kGlowColour;
  // The alpha swings between 0.5 and 1, starting from 0.75, about once every 0.83 seconds.
  colour.a = 0.75f + 0.25f * std::sin(2 * std::numbers::pi_v<float> * kPulseHertz * t);
  marker_->set_color(colour);
}

// Emptying target_ is what stops Pulse and lets Busy go quiet. The source bottle itself is not put
// down here.
void HintGiver::EndPulse() {
  source_ = {};
  target_ = {};
  if (marker_) marker_->entity().set_active(false);
}

}  // namespace components
