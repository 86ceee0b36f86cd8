/*
 * Gives the player a hint for the current board and warns when it can no longer be won. AskIfNew
 * turns the board and its undo history into a question for a worker; on_frame, RequestHint and
 * HintNow collect the answer into known_. ShowBanner and Show then present it as a banner, a
 * toast, or a glow on the bottle to pour into. A changed board throws away the old answer, so
 * callers run AskIfNew before they use known_.
 */
#include "content/hud/HintGiver.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "content/board/BoardConverter.h"
#include "content/hud/HudControls.h"
#include "content/hud/HudLook.h"
#include "content/scenes/GameAssets.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/BoxArea.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/UiCanvas.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace content {
namespace {

// Leaves a few milliseconds of the frame for everything else when the answer is not ready.
constexpr std::chrono::milliseconds kFrameWait{12};
constexpr double kToastSeconds = 3.0;
constexpr float kPulseHertz = 1.2f;
// The glow spreads a little beyond the bottle it marks.
constexpr float kGlowSpread = 1.7f;
constexpr engine::Color kGlowColour = engine::Color::hex(0xfff2a8);
constexpr engine::Color kNoticeFace = engine::Color::hex(0x0b0f2e, 0.8f);
constexpr engine::Color kNoticeWords = engine::Color::hex(0xfff4d6);
constexpr float kNoticeSize = 36;
constexpr float kMovesRoom = 80;

// A dark rounded panel of `size` with wrapped text, its middle `y` from the point `anchor` picks
// along the height of `parent`, hidden.
engine::UiText& notice(engine::Entity& parent, const std::string& name, float anchor, float y,
                       engine::Vec2 size, engine::Ref<engine::Entity>& shown) {
  engine::Entity& e = hud_look::widget(parent, name);
  auto& rect = *e.get<engine::UiRect>();
  rect.place({0.5f, anchor}, {0, y}, size);
  rect.pivot = {0.5f, 0.5f};
  hud_look::panel_face(e, kNoticeFace, 40);
  engine::Entity& text = hud_look::widget(e, name + "Text");
  text.get<engine::UiRect>()->stretch(20);
  auto& words = text.add<engine::UiText>("", kNoticeSize, kNoticeWords);
  words.wrap = true;
  e.set_active(false);
  // Two handles go back to the caller: `shown` switches the whole panel on and off, the returned
  // text changes its words.
  shown = e.ref();
  return words;
}

std::string pours(int n) { return std::to_string(n) + (n == 1 ? " pour" : " pours"); }

}  // namespace

// Unknown is tested first, because undo matters only for a proven dead end. There a negative undo
// means that no earlier board can be won either; an undo of 1 gives "undo 1 pour".
std::string HintGiver::ToastText(const components::Advice& advice) {
  if (advice.kind == components::Advice::Kind::Unknown)
    return "Too many ways to try: the hint cannot tell whether this board can still be won";
  if (advice.undo < 0) return "No way to win from here, not even from the first pour";
  return "No way to win from here: undo " + pours(advice.undo);
}

std::string HintGiver::DeadEndText(const components::Advice& advice) {
  const std::string line = "No moves lead to a win. Undo or restart.";
  if (advice.undo < 0) return line;
  return line + "\nUndo " + pours(advice.undo) + " to reach a board that can be won";
}

void HintGiver::Build(engine::Entity& hud) {
  // The toast passes, so it may cover the board for a moment, in the middle where two rows
  // leave a gap; the banner stays, so it sits clear of the bottles just below the top bar.
  toastText_ = engine::make_ref(notice(hud, "HintToast", 0.5f, 0, {900, 120}, toast_));
  // Until Build has filled in toast_ and banner_, Show and ShowBanner leave these notices alone.
  bannerText_ =
      engine::make_ref(notice(hud, "DeadEndBanner", 0, BannerDrop(), {960, 120}, banner_));
}

// The drop is measured to the middle of the banner. Half of its height of 120 is 60, so the last
// 70 leaves a gap of 10 under the moves text.
float HintGiver::BannerDrop() {
  // Clear of the pours and the par, which hang under the top bar and grow with it.
  return hud_look::kEdge + hud_look::kBarHeight + kMovesRoom + 70;
}

void HintGiver::on_start() {
  // Until the worker exists AskIfNew returns false, so no question is put before this point.
  worker_ = std::make_unique<components::AdviceWorker>();
  engine::Entity& glow = world().create("HintMarker");
  auto& renderer = glow.add<engine::SpriteRenderer>(sprite_of("glow"), kGlowColour);
  // Behind the glass, in front of the background.
  renderer.set_order_in_layer(-1);
  glow.set_active(false);
  marker_ = engine::make_ref(renderer);
}

// Makes question_ and known_ belong to the board as it stands. True means that a question for this
// board has been put, now or earlier; false means that there is nothing to ask about, and known_
// may then still belong to an older board.
bool HintGiver::AskIfNew() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || !worker_) return false;
  std::optional<rules::Board> now = BoardConverter::FromGame(*board);
  if (!now) return false;
  const std::size_t depth = board->UndoHistory().size();
  // The undo depth is compared too, because the same arrangement can be reached with a different
  // history, and the number of pours to undo would then differ.
  if (asked_ && *asked_ == *now && askedDepth_ == depth) return true;
  // The board changed: the player has acted on whatever was shown.
  EndPulse();
  if (banner_) banner_->set_active(false);
  known_.reset();
  // Read once for each question, so a change of the setting counts from the next board on.
  warn_ = PlayerSettings::IsOn(PlayerSettings::Toggle::DeadEnd);
  // The history and asked_ both need `now`, so they are made before it is moved into the question.
  std::vector<rules::Board> history = BoardConverter::UndoBoards(*board, *now);
  asked_ = *now;
  askedDepth_ = depth;
  question_ = worker_->ask({std::move(*now), std::move(history)});
  // Comes after asked_ is set and known_ is cleared, which is what makes Busy true.
  KeepAwake();
  return true;
}

// Busy while an answer is pending, a target bottle is marked or the toast is showing.
bool HintGiver::Busy() const {
  return (asked_ && !known_) || target_ || (toast_ && toast_->active_self());
}

void HintGiver::KeepAwake() {
  if (awake_) return;
  // Set before the routine starts, so that a routine that finishes at once can clear it again. At
  // most one routine runs at a time.
  awake_ = true;
  run(StayAwake());
}

engine::Routine HintGiver::StayAwake() {
  while (Busy()) co_await engine::next_frame();
  awake_ = false;
}

void HintGiver::RequestHint() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || board->CurrentState() != Level_Manager::State::Playing) return;
  board->Attempt().HintTaken();
  // Remembered in case the answer takes longer than the short wait below; on_frame then shows it
  // when it arrives.
  hintWanted_ = true;
  if (!AskIfNew()) return;
  if (!known_) known_ = worker_->answer(question_, kFrameWait);
  if (known_) Show(*known_);
}

// Unlike RequestHint, this blocks until the worker has answered. It returns nothing without a
// readable board, and an advice of kind Won in any state other than Playing.
std::optional<components::Advice> HintGiver::HintNow() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return std::nullopt;
  if (board->CurrentState() != Level_Manager::State::Playing)
    return components::Advice{components::Advice::Kind::Won, {}, -1};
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
    if (banner_) banner_->set_active(false);
  } else {
    Pulse();
    if (AskIfNew()) {
      if (!known_) {
        // A wait of zero only looks whether the answer is there, so the frame is not held up.
        known_ = worker_->answer(question_, std::chrono::milliseconds(0));
        if (known_) ShowBanner(*known_);
      }
      if (known_ && hintWanted_) Show(*known_);
    }
  }
  // Outside the state check and on unscaled time, so the toast also runs out while the game is not
  // in play or its time is slowed.
  if (toast_ && toast_->active_self() && engine::Time::unscaled_now() >= toastUntil_)
    toast_->set_active(false);
}

void HintGiver::ShowBanner(const components::Advice& advice) {
  if (!banner_) return;
  // Below the top bar, which a landscape window draws larger; there the board takes the
  // middle from top to bottom, so the banner goes to the free side under the pause button.
  const engine::Ref<engine::UiCanvas> canvas = entity().get<engine::UiCanvas>();
  const engine::Ref<HudControls> controls = entity().get<HudControls>();
  const bool wide = canvas && canvas->size().x > canvas->size().y;
  auto& rect = *banner_->get<engine::UiRect>();
  if (wide) {
    const float s = controls ? controls->landscapeScale : 1;
    // The anchor is the top left corner but the position is that of the middle, hence the half
    // sizes: a banner 960 wide gets 480 added, which puts its left edge at kEdge.
    rect.anchor_min = rect.anchor_max = {0, 0};
    rect.position = {hud_look::kEdge + rect.size.x * 0.5f,
                     hud_look::kEdge + hud_look::kBarHeight * s + 30 + rect.size.y * 0.5f};
  } else {
    rect.anchor_min = rect.anchor_max = {0.5f, 0};
    rect.position = {0, BannerDrop()};
  }
  // Any other advice, or the warning switched off, hides the banner.
  const bool show = warn_ && advice.kind == components::Advice::Kind::DeadEnd;
  if (show && bannerText_) bannerText_->text = DeadEndText(advice);
  banner_->set_active(show);
}

void HintGiver::Show(const components::Advice& advice) {
  // Cleared first, so one request is shown once and not again on every frame.
  hintWanted_ = false;
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board) return;
  switch (advice.kind) {
    case components::Advice::Kind::Won:
      return;
    case components::Advice::Kind::DeadEnd:
    case components::Advice::Kind::Unknown:
      if (!toast_) return;
      toastText_->text = ToastText(advice);
      toast_->set_active(true);
      toastUntil_ = engine::Time::unscaled_now() + kToastSeconds;
      KeepAwake();
      return;
    case components::Advice::Kind::Pour:
      break;
  }
  const auto& holders = board->Holders();
  source_ = holders.at(static_cast<std::size_t>(advice.pour.from));
  target_ = holders.at(static_cast<std::size_t>(advice.pour.to));
  // Another bottle that is still pending is released first, so the source is the only one picked.
  // Pulse drops the hint when the source is not pending, so this comes before the call to it.
  for (const auto& h : holders)
    if (h && h->IsPen() && h != source_) h->_ClcPending();
  if (!source_->IsPen()) source_->StartPending();
  // Noted so that the press that asked for the hint does not end it in the same frame.
  pulseFrame_ = engine::Time::frame();
  pulseStart_ = engine::Time::unscaled_now();
  if (marker_) marker_->entity().set_active(true);
  KeepAwake();
  Pulse();
}

// Keeps the glow on the target and ends it when a pour runs its course, the source is no longer
// pending or the player taps in a later frame.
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
  // The larger ratio makes the glow cover the bottle in its longer direction. A box of 1 by 4 and
  // a picture of 2 by 2 give 1.7 * 2 = 3.4, so the glow is 6.8 high and, after the 0.6, about 4.1
  // wide.
  const float scale = kGlowSpread * std::max(size.x / own.x, size.y / own.y);
  engine::Transform& at = marker_->transform();
  at.set_position({box.center.x, box.center.y, 0});
  at.set_local_scale({scale * 0.6f, scale, 1});
  const auto t = static_cast<float>(engine::Time::unscaled_now() - pulseStart_);
  engine::Color colour = kGlowColour;
  // The alpha swings between 0.5 and 1, starting from 0.75 and rising.
  colour.a = 0.75f + 0.25f * std::sin(2 * std::numbers::pi_v<float> * kPulseHertz * t);
  marker_->set_color(colour);
}

// Forgets both bottles and hides the glow, but leaves the source picked up. It may be called with
// no hint showing.
void HintGiver::EndPulse() {
  source_ = {};
  target_ = {};
  if (marker_) marker_->entity().set_active(false);
}

}  // namespace content
