#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Quat.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

// Work spread over frames: waits, loops, sequences and tweens of numbers, angles, points and
// rotations.
//
// The static factories build a routine and hand it back unstarted; whoever runs or awaits it
// gets the reports and the end callback. A runner (this component, usually made by Create)
// starts the same routines on itself and, once one of them ends, calls the caller's end callback
// and then removes itself when it was made to auto-destruct.
//
// Every callback may be empty and is then skipped; an empty speed function counts as 1 per
// second. Callbacks and values are copied into the routine, but what a callback captures by
// reference must outlive the routine.
class SSimple_Coroutine : public engine::Component {
 public:
  using Action = std::function<void()>;
  using Predicate = std::function<bool()>;
  using NumberReport = std::function<void(float)>;
  using PointReport = std::function<void(engine::Vec3)>;
  using RotationReport = std::function<void(engine::Quat)>;
  using SpeedFunction = std::function<float(float)>;

  // Calls `frameFunction1` every frame until `terminateFunc1` holds (asked first, so a predicate
  // already true calls no frame function), then `onFinished1`. Without a predicate the first
  // step fails with "Terminate Action important to Call this Coroutine".
  static engine::Routine _CallCoroutineForEveryFrameEnumerator(Predicate terminateFunc1,
                                                               Action frameFunction1,
                                                               Action onFinished1);
  // Waits `d1` seconds of game time (at least one frame), then calls `onFinished1`.
  static engine::Routine _DelayEnumerator(float d1, Action onFinished1);
  // Calls `completed1` in the first step at which `condition1` holds, the starting one included.
  // Without a condition the first step fails with a missing-value error.
  static engine::Routine _WaitUntilEnumerator(Predicate condition1, Action completed1);
  // Moves v from `startNormalized1` toward `targetNormalized1` by the fraction lerpSpeed1 * dt
  // (at most all of it) every frame, reporting v; ends, reporting exactly 1, once v reaches 1.
  // A target below 1 never ends by itself.
  static engine::Routine _LerpNormalizedEnumerator(NumberReport onCallOnFrame1, Action onFinished1,
                                                   float lerpSpeed1, float startNormalized1,
                                                   float targetNormalized1);
  // Waits for `routine` (an empty one: one frame), then calls `completed1`.
  static engine::Routine CoroutineEnumerator(engine::Routine routine, Action completed1);
  // Waits for each routine in turn, `delayBetween1` seconds after each one when above 0 (the
  // last included), then calls `completed1`. An empty entry counts as a wait of one frame.
  // Without a sequence (nullopt) the first step fails with a missing-value error.
  static engine::Routine _MergeSequence(std::optional<std::vector<engine::Routine>> sequence,
                                        Action completed1, float delayBetween1);
  // Moves a number from `start1` to `end1` by speed1(value) * dt a step, reporting every value
  // from the first step on; the last report is exactly `end1`, in the step that calls
  // `onFinished1`. Equal ends call `onFinished1` at once without a report. A speed of 0 or
  // less never ends.
  static engine::Routine MoveTowardsEnumerator(float start1, float end1, NumberReport onCallOnFrame,
                                               Action onFinished1, SpeedFunction speed1);
  // The same at a constant `speed1` units per second.
  static engine::Routine MoveTowardsEnumerator(float start1, float end1, NumberReport onCallOnFrame,
                                               Action onFinished1, float speed1);
  // Turns an angle in degrees from `start1` to `ee1` the short way round at `s1` degrees per
  // second. Reports are not wrapped (350 to 10 climbs past 360) and the last one is `ee1`.
  static engine::Routine MoveTowardsAngleEnumerator(float start1, float ee1,
                                                    NumberReport onCallOnFrame, Action _Finished1,
                                                    float s1);

  // A new runner on `goo`, or on a new entity "SimpleCoroutine" of its own when `goo` is empty
  // or destroyed. Adding to `goo` always adds another runner.
  static engine::Ref<SSimple_Coroutine> Create(engine::Ref<engine::Entity> goo, bool autoDestruct1);

  // The runner operations: each starts the matching routine on this runner, with the end
  // callback followed by this runner's finishing step (auto-destruct). The id is empty when
  // the routine ended inside the call.
  engine::RoutineId _CallCoroutineForEveryFrame(Predicate terminateFunc1, Action frameFunction1,
                                                Action onFinished1);
  engine::RoutineId _Delay(float delay1, Action onFinished1);
  engine::RoutineId _WaitUntil(Predicate condition1, Action action1);
  engine::RoutineId _LerpNormalized(NumberReport onCallOnFrame, Action onFinished, float lerpSpeed,
                                    float startNormalized, float targetNormalized);
  engine::RoutineId Coroutine(engine::Routine routine, Action completed1);
  engine::RoutineId MoveTowards(float start1, float end1, NumberReport onCallOnFrame1,
                                Action onFinished1, SpeedFunction speed1);
  engine::RoutineId MoveTowards(float start1, float end1, NumberReport onCallOnFrame1,
                                Action onFinished1, float speed1);
  // Along the straight line at `speed1` units per second; the last report is `end1`.
  engine::RoutineId MoveTowards(engine::Vec3 start1, engine::Vec3 end1, PointReport onFrame1,
                                Action onFinished1, float speed1);
  // Interpolates the rotations (shorter arc, normalised) over 1 / `normalizedSpeed` seconds.
  engine::RoutineId MoveTowards(engine::Quat start1, engine::Quat end1, RotationReport onFrame1,
                                Action onFinishe1, float normalizedSpeed);
  engine::RoutineId MoveTowardsAngle(float start1, float end1, NumberReport onCallOnFrame1,
                                     Action onFinished1, float speed);
  // Ends every routine of this runner without calling anything, then runs the finishing step
  // without a callback (an auto-destructing runner removes itself).
  void _StopRoutineManually();

  // True when Create made the entity that carries this runner.
  bool _IsMineEntity1() const { return isMine_; }
  // When set, the first finishing step removes the runner (with its own entity, if it has one).
  bool _AutoDestruct1 = false;

 private:
  // The tween loop shared by numbers and angles; `next` gives the value after a step from c.
  static engine::Routine _Tween(float start1, float end1, NumberReport onCallOnFrame,
                                Action onFinished1, std::function<float(float)> next);
  // The finishing step: the caller's callback, then auto-destruct.
  void _FinishAndDestroy(const Action& onFinished1);
  // `onFinished1` followed by the finishing step of this runner, if it still exists then.
  Action _Finishing(Action onFinished1);

  bool isMine_ = false;
};
