#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "newscrepts/Bottle_Liquid.h"
#include "newscrepts/LiquidData.h"
#include "newscrepts/LiquidSequence.h"
#include "newscrepts/PlayerSettings.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

// One bottle on the board: its bands, bottom band first, and the moves it makes when it is
// lifted, put down, or poured into another bottle.
class Bottle_Holder : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Settings of the bottle template.
  // The falling stream of a pour; hidden otherwise and never moved to the front layer.
  engine::Ref<engine::SpriteRenderer> waterLine;
  // Plays the pouring sound.
  engine::Ref<engine::AudioSource> Audio1;
  engine::AudioClip TransferClip;
  engine::AudioClip Clip1;  // lift
  engine::AudioClip Clip2;  // put down
  // The band template, copied once per band; its root carries a Bottle_Liquid.
  engine::Template WaterPrefab;
  // Parent of every band.
  engine::Ref<engine::Entity> middleconsent;
  // The lips: the left one pours when the target lies to the left, the right one otherwise.
  engine::Ref<engine::Entity> leftPoint;
  engine::Ref<engine::Entity> rightPoint;
  // Capacity in liquid units.
  std::int32_t _mValue = 4;
  // Where a pouring bottle stops beside its target before it tilts, in the target's frame;
  // the sign of x is chosen by the side the bottle comes from.
  engine::Vec2 NearOffset;

  // The last pour of any bottle, overwritten by every pour: the pouring band and its height
  // when the transfer began, the receiving band and its height then, the amount, the target.
  // Undo keeps its own record of each pour; this one only tells what the last pour did.
  static inline engine::Ref<Bottle_Liquid> Liqidlas;
  static inline float Liqid = 0;
  static inline engine::Ref<Bottle_Liquid> TarLiqhol;
  static inline float TarLiqid = 0;
  static inline float trans2 = 0;
  static inline engine::Ref<Bottle_Holder> hol2;

  // The top band, or empty.
  engine::Ref<Bottle_Liquid> TopLiquid() const;
  // The lowest band, or empty.
  engine::Ref<Bottle_Liquid> mLiquid() const;
  const std::vector<engine::Ref<Bottle_Liquid>>& Liquids() const { return _liquids; }
  std::int32_t MAXValue() const { return _mValue; }
  // The plain sum of the band heights, fractional while a pour runs.
  float CurrentTotal() const;
  // The total rounded to the nearest integer (ties to even) reaches the capacity: 3.5 of 4
  // counts as full, 2.5 counts as 2.
  bool IsFull() const;
  bool IsPen() const { return isPen_; }
  bool Initialized() const { return initialized_; }
  // Where the bottle rises to when lifted: half a world unit above its place.
  engine::Vec2 PendingPoint() const { return pendingPoint_; }
  // Its place on the board.
  engine::Vec3 OriginalPoint() const { return originalPoint_; }
  // Progress, 0 to 1, of the last pour made from this bottle.
  float i() const { return i_; }
  bool IsFront() const { return _isFront; }
  // Moves every renderer of the bottle that is active now, but the stream, to the "Front"
  // or the "Default" layer. A renderer made or shown later keeps the layer it has.
  void IsFront(bool v);
  // The world point at the top surface of the liquid; it follows the bottle's pose.
  engine::Vec2 GTPoint() const;

  // Builds the bands once, the first one lowest; later calls read the bands and keep them.
  void Init(const LiquidSequence& sequence);
  void Init(const std::vector<LiquidData>& bands);
  // Puts a new band on top.
  void AddWater(std::int32_t groupId, float value);
  // Takes a band out of the bottle and destroys it; the band beneath becomes the top.
  void RemoveLiquid(Bottle_Liquid& liquid);
  // Every band as a value, bottom first: what undo keeps of a bottle.
  std::vector<LiquidData> Bands() const;
  // Makes the bands exactly `bands` again, heights to the last bit. Bands that already match
  // stay as they are; the rest are rebuilt on top of them as Init builds them.
  void RestoreBands(const std::vector<LiquidData>& bands);

  // Lifts the bottle; lifting a lifted bottle raises InvalidOperation and changes nothing.
  void StartPending();
  // Puts the bottle back down in its place.
  void _ClcPending();
  // Moves to (p.x, p.y, 0) at speed `s`, cutting off the move started by the previous call.
  void _moveTo(engine::Vec2 p, float s, Action onFinished);
  // The pour into `hol`, for the caller to run to its end: fly over, tilt, move the liquid
  // (then call `onLiquidTransferComplete`, still tilted), tilt back and fly home. It ends at
  // once, moving nothing, when the rules refuse it: `hol` is full, this bottle is empty or
  // the top colours differ.
  engine::Routine MATLiquid(engine::Ref<Bottle_Holder> hol, Action onLiquidTransferComplete);
  // Plays a one-shot clip at the camera when the sound switch is on and the clip is present.
  static void _PlayClip(const engine::AudioClip& clip, float volume);
  // Takes back the board's last pour, the same way the undo button does.
  void reverse();
  // Moves to (toPoint.x, toPoint.y, 0) at `speed` (a fraction of the way per second).
  engine::Routine MoveToEnumerator(engine::Vec2 toPoint, float speed);
  // Flies next to `holder`, on the side this bottle comes from.
  engine::Routine _HolderForTransfer(engine::Ref<Bottle_Holder> holder);
  // Flies back to the bottle's place.
  engine::Routine RTOPoint();
  // The speed that covers distance d at 5 world units per second.
  static float GSFDistance(float d) { return 5.0f / d; }

  // Where the running pour is, for the bottle's look; None between pours.
  enum class PourStage { None, Approach, Tilt, Transfer, Settle, Return };
  PourStage Stage() const { return stage_; }
  // The bottle the running pour goes into, or empty.
  engine::Ref<Bottle_Holder> PourTarget() const { return pourTarget_; }
  // The straight move under way or ended last: where it began and where it ends.
  struct Leg {
    engine::Vec3 from;
    engine::Vec3 to;
  };
  const Leg& CurrentLeg() const { return leg_; }

 private:
  // The working values of one running pour.
  struct Pour;

  // The first step of a pour: notes the target and asks the rules; false when they refuse.
  bool PourChecks(Pour& pour);
  // Turns the bottle so that its lip on the target's side lands above the target.
  engine::Routine PourTilt(Pour& pour);
  // Runs the stream and the sound while the decided amount moves between the top bands.
  engine::Routine PourTransfer(Pour& pour);
  // The falling stream, from the pouring lip down to the target.
  void ShowStream(const Pour& pour);
  // Makes the heights whole again, reports the moved liquid and turns the bottle upright.
  engine::Routine PourSettle(Pour& pour);

  void StopMove();
  // One leg of a move, its progress reported from 0 to 1 at `speed` a second, at the pour
  // speed the player chose: twice as fast, or all at once in the step that starts it.
  engine::Routine Paced(std::function<void(float)> report, float speed);
  // The speed of a flight to `to`: 5 world units per second, but never slower than 0.2 s.
  float FlightSpeed(engine::Vec3 to) const;

  std::vector<engine::Ref<Bottle_Liquid>> _liquids;
  engine::RoutineId _moveCoroutine;
  bool _isFront = false;
  bool isPen_ = false;
  bool initialized_ = false;
  engine::Vec2 pendingPoint_;
  engine::Vec3 originalPoint_;
  float i_ = 0;
  // The speed the running pour moves at, read as it starts; Normal outside pours.
  PlayerSettings::PourSpeed speed_ = PlayerSettings::PourSpeed::Normal;
  PourStage stage_ = PourStage::None;
  engine::Ref<Bottle_Holder> pourTarget_;
  Leg leg_;
};
