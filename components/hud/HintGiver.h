#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "components/board/Advice.h"
#include "components/board/AdviceWorker.h"
#include "components/hud/HudMetrics.h"
#include "components/ui/Toast.h"
#include "newscrepts/Bottle_Holder.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiText.h"
#include "rules/Board.h"

namespace components {

// The solver at the player's side. Each time the board comes to rest in a new state it asks,
// on a thread of its own, whether the board can still be won, and shows a banner when it
// cannot (when the player has the dead-end setting on). The hint control lifts the first bottle of
// a shortest winning line and makes its target glow until the player acts, or says on a toast why
// there is no pour to suggest. It sits on the canvas entity.
class HintGiver : public engine::Component {
 public:
  // What the builder hands over, hidden: the toast and the banner with its words, the glow
  // that marks a target, and the bars the banner keeps clear of.
  engine::Ref<Toast> toast;
  engine::Ref<engine::Entity> banner;
  engine::Ref<engine::UiText> bannerText;
  engine::Sprite glow;
  HudMetrics metrics;

  // What the hint control does. The answer shows at once when the search has it within the
  // frame, otherwise as soon as it has.
  void RequestHint();
  // The same, waiting for the search however long it takes, for scripted play that must
  // not depend on the machine's speed; the advice it showed, nothing while a pour runs.
  std::optional<Advice> HintNow();
  // The banner's and the toast's texts for `advice`.
  static std::string DeadEndText(const Advice& advice);
  static std::string ToastText(const Advice& advice);
  // How far the banner's middle sits below the top edge in a portrait window.
  static float BannerDrop(const HudMetrics& metrics);

 protected:
  void on_start() override;
  void on_frame() override;

 private:
  // Asks about the board when it stands still in a state not asked about yet; false while
  // it is moving.
  bool AskIfNew();
  void Show(const Advice& advice);
  void ShowBanner(const Advice& advice);
  void Pulse();
  void EndPulse();
  // A window at rest sleeps between frames; while an answer is awaited, the glow pulses or
  // the toast waits to go, a routine keeps the frames coming.
  bool Busy() const;
  void KeepAwake();
  engine::Routine StayAwake();

  std::unique_ptr<AdviceWorker> worker_;
  // The board last asked about, with the undo depth it had, and its question's number.
  std::optional<rules::Board> asked_;
  std::size_t askedDepth_ = 0;
  std::uint64_t question_ = 0;
  std::optional<Advice> known_;
  bool hintWanted_ = false;
  bool warn_ = true;
  bool awake_ = false;

  engine::Ref<Bottle_Holder> source_;
  engine::Ref<Bottle_Holder> target_;
  // The frame the glow began, when the tap that asked for it may still be in the input.
  std::uint64_t pulseFrame_ = 0;
  double pulseStart_ = 0;
  engine::Ref<engine::SpriteRenderer> marker_;
};

}  // namespace components
