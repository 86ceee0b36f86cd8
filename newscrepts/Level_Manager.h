#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "newscrepts/AttemptRecord.h"
#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/Bottle_Liquid.h"
#include "newscrepts/GameMode.h"
#include "newscrepts/Level.h"
#include "newscrepts/LiquidData.h"
#include "newscrepts/PourDecision.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Vec2.h"
#include "rules/Move.h"

// The board of the game scene: lays the level's bottles out in one or two rows, sizes the
// camera to them, turns taps into lifting, putting down and pouring, applies the win rule,
// and places the extra bottle once the player has earned it.
class Level_Manager : public engine::Component {
 public:
  enum class State : std::int32_t { None = 0, Playing = 1, Over = 2 };

  // One pour, as undo takes it back: the bottles and the pouring band, the pour as the
  // rules name it, and both bottles' bands as they were before it. Plain values but for the
  // three references, so a record can be played forwards again or written out.
  struct MoveData {
    engine::Ref<Bottle_Holder> FromHolder;
    engine::Ref<Bottle_Holder> ToHolder;
    engine::Ref<Bottle_Liquid> Liquid;
    // The bottles' places in Holders(), -1 for a bottle that is not on the board.
    rules::Move Pour;
    std::int32_t GroupId = 0;
    float Amount = 0;
    std::vector<LiquidData> FromBefore;
    std::vector<LiquidData> ToBefore;
  };

  // Settings of the game scene.
  // Horizontal distance between neighbouring bottle slots, in world units.
  float _minXDistanceBetweenHolders = 1.5f;
  // The least height, in world units, the view shows of a one-row and a two-row board.
  float _minOneRowHeight = 14.0f;
  float _minTwoRowHeight = 20.0f;
  engine::Ref<engine::Camera> _camera;
  // The bottle template; its root carries a Bottle_Holder.
  engine::Template _holderPrefab;
  engine::AudioClip _winClip;
  // Played when the lifted bottle may not pour into the tapped one.
  engine::AudioClip _refuseClip;
  // Shown above a bottle that a pour has filled with one colour.
  engine::Template w_Effect;

  // The board of the current game scene (the one created last).
  static engine::Ref<Level_Manager> Instance() { return instance_; }
  // Raised once, when the level is won and recorded.
  static inline engine::Event<> LevelCom;
  // A rewarded advertisement was asked for the extra bottle and not yet granted.
  static inline bool addbottlecheck = false;
  // Shows a rewarded advertisement; the ad controller sets it. Without one, showwww only
  // leaves addbottlecheck set.
  static inline std::function<void()> ShowRewardedAdsHook;

  ::GameMode GameMode() const { return gameMode_; }
  const ::Level& Level() const { return level_; }
  State CurrentState() const { return currentState_; }
  bool HaveUndo() const { return !_undoStack.empty(); }
  bool HaveRedo() const { return !_redoStack.empty(); }
  // This attempt's pours, aids and, once won, its result.
  AttemptRecord& Attempt() { return attempt_; }
  const AttemptRecord& Attempt() const { return attempt_; }
  // The bottles in layout order, then the extra bottle.
  const std::vector<engine::Ref<Bottle_Holder>>& Holders() const { return _holders; }
  // A pour is running; taps are ignored meanwhile.
  bool _IsTra = false;
  // The pours undo can take back, oldest first.
  const std::vector<MoveData>& UndoHistory() const { return _undoStack; }
  // Takes over the undo history of the same level played before, when it is taken up again.
  void RestoreUndo(std::vector<MoveData> history) {
    attempt_.Resumed(static_cast<std::int32_t>(history.size()));
    _undoStack = std::move(history);
  }

  // Takes back the newest pour, while the level is being played and no pour runs.
  void OnClickUndo();
  // Pours the newest pour undo took back once more, as a tap would, while the level is
  // being played and no pour runs.
  void OnClickRedo();
  // Asks for the rewarded advertisement that earns the extra bottle.
  void showwww();
  // Places the extra bottle right of the last one, once per level.
  void addbottle();
  // Takes back the newest pour through the first bottle of the board.
  void rev();
  // The slot of every column of a level with `count` columns, in order, and in
  // `expectWidth` the width the camera must show.
  std::vector<engine::Vec2> PositionsForHolders(int count, float& expectWidth) const;

 protected:
  void on_create() override;
  void on_frame() override;

 private:
  void Load_Level1();
  void OnClickHolder(Bottle_Holder& holder);
  // A tap on no bottle.
  void OnClickBackground();
  void CheckAndGameOver();
  // Runs the pour from `from` into `target`, recording it for undo once its liquid has moved.
  void StartPour(const engine::Ref<Bottle_Holder>& from, const engine::Ref<Bottle_Holder>& target,
                 const PourDecision& decision);
  void OverTheGame();
  void PlayClipIfCan(const engine::AudioClip& clip, float volume);
  // The record undo will need of the pour about to start from `from` into `to`.
  MoveData PourRecord(const engine::Ref<Bottle_Holder>& from, const engine::Ref<Bottle_Holder>& to,
                      const PourDecision& decision) const;
  int PlaceOf(const Bottle_Holder& holder) const;
  // Moves the camera sideways when `holder` stands outside the view.
  void KeepInView(const Bottle_Holder& holder);

  static inline engine::Ref<Level_Manager> instance_;

  std::int32_t x = 0;
  ::GameMode gameMode_ = ::GameMode::Easy;
  ::Level level_;
  std::vector<engine::Ref<Bottle_Holder>> _holders;
  std::vector<MoveData> _undoStack;
  // Pours undo took back, the newest last; any other pour makes them void.
  std::vector<MoveData> _redoStack;
  State currentState_ = State::None;
  AttemptRecord attempt_;
};
