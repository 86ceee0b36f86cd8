/*
 * Drives work that lasts several frames. The static functions build coroutines that wait one frame
 * between steps, and the member functions start those same coroutines on a runner with the
 * caller's end callback wrapped by _Finishing. Number, point and rotation moves come down to the
 * shared loop in _Tween, which asks a step function for the next value; points and rotations
 * travel as a progress from 0 to 1. When a routine on a runner ends, the wrapped callback leads to
 * _FinishAndDestroy, which calls the caller and may then remove the runner, so nothing may touch
 * the runner after that.
 */
#include "newscrepts/SSimple_Coroutine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "platform/Time.h"
#include "platform/World.h"

using engine::Routine;

namespace {

// One step of at most `m` from `c` toward `t`, never past it.
float move_towards(float c, float t, float m) {
  // Returning t itself, not c + m, makes the last step exact, so the end tests of callers need no
  // tolerance. An endless m lands here too.
  if (std::fabs(t - c) <= m) return t;
  return t - c >= 0 ? c + m : c - m;
}

}  // namespace

Routine SSimple_Coroutine::_CallCoroutineForEveryFrameEnumerator(Predicate terminateFunc1,
                                                                 Action frameFunction1,
                                                                 Action onFinished1) {
  // This check sits in the coroutine body, so the error comes out of the first step and not out of
  // the call that builds the routine.
  if (!terminateFunc1) throw engine::GameError("Terminate Action important to Call this Coroutine");
  while (!terminateFunc1()) {
    if (frameFunction1) frameFunction1();
    co_await engine::next_frame();
  }
  if (onFinished1) onFinished1();
}

Routine SSimple_Coroutine::_DelayEnumerator(float d1, Action onFinished1) {
  co_await engine::wait_seconds(d1);
  if (onFinished1) onFinished1();
}

// Waiting costs one call of the condition per frame, so the condition should be cheap.
Routine SSimple_Coroutine::_WaitUntilEnumerator(Predicate condition1, Action completed1) {
  if (!condition1)
    throw engine::MissingValue("a wait-until routine needs a condition; pass a predicate");
  while (!condition1()) co_await engine::next_frame();
  if (completed1) completed1();
}

Routine SSimple_Coroutine::_LerpNormalizedEnumerator(NumberReport onCallOnFrame1,
                                                     Action onFinished1, float lerpSpeed1,
                                                     float startNormalized1,
                                                     float targetNormalized1) {
  float v = startNormalized1;
  for (;;) {
    // The clamp keeps a long frame from overshooting: at speed 5 and a frame of 0.5 seconds the
    // product is 2.5, and k becomes 1, which lands on the target.
    const float k = std::clamp(lerpSpeed1 * engine::Time::delta(), 0.0f, 1.0f);
    // Each step covers a share of what is left, so the movement slows down near the target. From 0
    // to 1 with k at 0.5 the values are 0.5, 0.75, 0.875.
    v = v + (targetNormalized1 - v) * k;
    // The end is 1 itself, not the target: a target below 1 runs until it is stopped.
    if (v >= 1) break;
    if (onCallOnFrame1) onCallOnFrame1(v);
    co_await engine::next_frame();
  }
  // A target above 1 can carry v past 1, and v is not reported then; this line gives the closing 1
  // in its place.
  if (onCallOnFrame1) onCallOnFrame1(1);
  if (onFinished1) onFinished1();
}

Routine SSimple_Coroutine::CoroutineEnumerator(Routine routine, Action completed1) {
  if (routine.valid())
    co_await routine;
  else
    co_await engine::next_frame();
  if (completed1) completed1();
}

Routine SSimple_Coroutine::_MergeSequence(std::optional<std::vector<Routine>> sequence,
                                          Action completed1, float delayBetween1) {
  if (!sequence) throw engine::MissingValue("a merged sequence needs a list of routines");
  // The list is ours already (taken by value), so later changes to the caller's do not matter.
  for (Routine& routine : *sequence) {
    // An empty routine cannot be awaited, so it is replaced by a one-frame wait and the sequence
    // goes on.
    if (routine.valid())
      co_await routine;
    else
      co_await engine::next_frame();
    if (delayBetween1 > 0) co_await engine::wait_seconds(delayBetween1);
  }
  if (completed1) completed1();
}

// The direction is fixed by start1 and end1, not by the current value, so a step function may move
// away from end1 for a while, as angles do when they cross 360. From 0 to 1 at speed 1 with frames
// of 0.4 seconds, the reports are 0.4, 0.8 and 1.
Routine SSimple_Coroutine::_Tween(float start1, float end1, NumberReport onCallOnFrame,
                                  Action onFinished1, std::function<float(float)> next) {
  // With equal ends neither half of the end test below could hold, and the loop would never stop.
  if (start1 != end1) {
    float c = start1;
    for (;;) {
      const float n = next(c);
      // Leaving before the report keeps the end value from being reported twice, since it is
      // reported once after the loop.
      if ((start1 < end1 && n >= end1) || (start1 > end1 && n <= end1)) break;
      c = n;
      if (onCallOnFrame) onCallOnFrame(n);
      co_await engine::next_frame();
    }
    if (onCallOnFrame) onCallOnFrame(end1);
  }
  if (onFinished1) onFinished1();
}

Routine SSimple_Coroutine::MoveTowardsEnumerator(float start1, float end1,
                                                 NumberReport onCallOnFrame, Action onFinished1,
                                                 SpeedFunction speed1) {
  // This function is no coroutine itself, so the default speed is put in place during the call,
  // before _Tween stores the step function.
  if (!speed1) speed1 = [](float) { return 1.0f; };
  return _Tween(start1, end1, std::move(onCallOnFrame), std::move(onFinished1),
                [speed = std::move(speed1), end1](float c) {
                  // Speed and frame time are read anew in each step, so the speed may depend on
                  // the value reached and a change of frame rate does not change the pace.
                  float m = speed(c) * engine::Time::delta();
                  // An endless speed in a frame without time (paused, or before the first
                  // frame) would make the value NaN for good; no time means no movement.
                  if (std::isnan(m)) m = 0;
                  return move_towards(c, end1, m);
                });
}

Routine SSimple_Coroutine::MoveTowardsEnumerator(float start1, float end1,
                                                 NumberReport onCallOnFrame, Action onFinished1,
                                                 float speed1) {
  return MoveTowardsEnumerator(start1, end1, std::move(onCallOnFrame), std::move(onFinished1),
                               [speed1](float) { return speed1; });
}

Routine SSimple_Coroutine::MoveTowardsAngleEnumerator(float start1, float ee1,
                                                      NumberReport onCallOnFrame, Action _Finished1,
                                                      float s1) {
  return _Tween(start1, ee1, std::move(onCallOnFrame), std::move(_Finished1), [ee1, s1](float c) {
    const float x = ee1 - c;
    // Taking off whole turns with floor brings the difference to 0 or above even when it is
    // negative. From 350 to 10, x is -340, floor gives -1 and r is 20, a turn upward. From 10 to
    // 350, r is 340 and d becomes -20, a turn downward.
    const float r = std::clamp(x - std::floor(x / 360.0f) * 360.0f, 0.0f, 360.0f);
    const float d = r > 180 ? r - 360 : r;  // the signed shortest turn, in (-180, 180]
    const float m = s1 * engine::Time::delta();
    // Landing on the end itself, not on c + d, is what makes the end test on the raw numbers
    // see it.
    if (-m < d && d < m) return ee1;
    // The aim is c + d, which may differ from ee1 by whole turns. Going from 350 to 10, a step
    // exactly as long as the remaining turn gives 370 here; the next step with time finds d at 0
    // and returns 10, which ends the tween.
    return move_towards(c, c + d, m);
  });
}

engine::Ref<SSimple_Coroutine> SSimple_Coroutine::Create(engine::Ref<engine::Entity> goo,
                                                         bool autoDestruct1) {
  SSimple_Coroutine* runner = nullptr;
  if (engine::Entity* host = goo.get()) {
    runner = &host->add<SSimple_Coroutine>();
  } else {
    runner = &engine::World::current().create("SimpleCoroutine").add<SSimple_Coroutine>();
    // This flag decides what auto-destruct removes: the whole entity made here, or only the
    // component when the entity belongs to the caller.
    runner->isMine_ = true;
  }
  runner->_AutoDestruct1 = autoDestruct1;
  return engine::make_ref(*runner);
}

void SSimple_Coroutine::_FinishAndDestroy(const Action& onFinished1) {
  // The reference must be taken before the callback runs, because afterwards this may no longer
  // exist. The test below asks it first and reads _AutoDestruct1 only if the runner is still
  // there, so a callback can still change that flag.
  const engine::Ref<SSimple_Coroutine> self = engine::make_ref(*this);
  if (onFinished1) onFinished1();
  // The callback may have destroyed us (or our entity) itself.
  if (!self || !_AutoDestruct1) return;
  // Destroying at once ends our other routines silently, so no later callback runs.
  if (isMine_)
    world().destroy_now(entity());
  else
    world().destroy_now(*this);
}

// The result is never empty, even for an empty callback, so a routine always reaches the finishing
// step at its end. It holds a reference, not a bare pointer: if the runner is gone by then, the
// caller's callback is skipped as well.
SSimple_Coroutine::Action SSimple_Coroutine::_Finishing(Action onFinished1) {
  return [self = engine::make_ref(*this), callback = std::move(onFinished1)] {
    if (SSimple_Coroutine* runner = self.get()) runner->_FinishAndDestroy(callback);
  };
}

engine::RoutineId SSimple_Coroutine::_CallCoroutineForEveryFrame(Predicate terminateFunc1,
                                                                 Action frameFunction1,
                                                                 Action onFinished1) {
  return run(_CallCoroutineForEveryFrameEnumerator(
      std::move(terminateFunc1), std::move(frameFunction1), _Finishing(std::move(onFinished1))));
}

engine::RoutineId SSimple_Coroutine::_Delay(float delay1, Action onFinished1) {
  return run(_DelayEnumerator(delay1, _Finishing(std::move(onFinished1))));
}

engine::RoutineId SSimple_Coroutine::_WaitUntil(Predicate condition1, Action action1) {
  return run(_WaitUntilEnumerator(std::move(condition1), _Finishing(std::move(action1))));
}

engine::RoutineId SSimple_Coroutine::_LerpNormalized(NumberReport onCallOnFrame, Action onFinished,
                                                     float lerpSpeed, float startNormalized,
                                                     float targetNormalized) {
  // The finishing step hangs on v reaching 1, so with a lower target an auto-destructing runner
  // stays until it is stopped or destroyed.
  return run(_LerpNormalizedEnumerator(std::move(onCallOnFrame), _Finishing(std::move(onFinished)),
                                       lerpSpeed, startNormalized, targetNormalized));
}

engine::RoutineId SSimple_Coroutine::Coroutine(Routine routine, Action completed1) {
  return run(CoroutineEnumerator(std::move(routine), _Finishing(std::move(completed1))));
}

engine::RoutineId SSimple_Coroutine::MoveTowards(float start1, float end1,
                                                 NumberReport onCallOnFrame1, Action onFinished1,
                                                 SpeedFunction speed1) {
  return run(MoveTowardsEnumerator(start1, end1, std::move(onCallOnFrame1),
                                   _Finishing(std::move(onFinished1)), std::move(speed1)));
}

// The operations below build on the variable-speed tween above and leave the finishing step
// to it, so it runs once per operation.

engine::RoutineId SSimple_Coroutine::MoveTowards(float start1, float end1,
                                                 NumberReport onCallOnFrame1, Action onFinished1,
                                                 float speed1) {
  return MoveTowards(start1, end1, std::move(onCallOnFrame1), std::move(onFinished1),
                     SpeedFunction([speed1](float) { return speed1; }));
}

// The distance turns units per second into progress per second: over 10 units at speed 5 the
// progress grows by 0.5 per second and the move takes 2 seconds.
engine::RoutineId SSimple_Coroutine::MoveTowards(engine::Vec3 start1, engine::Vec3 end1,
                                                 PointReport onFrame1, Action onFinished1,
                                                 float speed1) {
  // Between equal points this speed is endless, and the first step with any time lands on 1.
  const float normalized = speed1 / engine::Vec3::distance(start1, end1);
  return MoveTowards(
      0.0f, 1.0f,
      [start1, end1, report = std::move(onFrame1)](float p) {
        // A negative speed drives p below 0; the clamp then keeps the reported point at start1.
        if (report) report(start1 + (end1 - start1) * std::clamp(p, 0.0f, 1.0f));
      },
      std::move(onFinished1), normalized);
}

// The speed is a share of the whole turn per second, so 0.5 takes 2 seconds however far apart the
// rotations are.
engine::RoutineId SSimple_Coroutine::MoveTowards(engine::Quat start1, engine::Quat end1,
                                                 RotationReport onFrame1, Action onFinishe1,
                                                 float normalizedSpeed) {
  return MoveTowards(
      0.0f, 1.0f,
      [start1, end1, report = std::move(onFrame1)](float p) {
        if (report) report(engine::Quat::nlerp(start1, end1, std::clamp(p, 0.0f, 1.0f)));
      },
      std::move(onFinishe1), normalizedSpeed);
}

engine::RoutineId SSimple_Coroutine::MoveTowardsAngle(float start1, float end1,
                                                      NumberReport onCallOnFrame1,
                                                      Action onFinished1, float speed) {
  return run(MoveTowardsAngleEnumerator(start1, end1, std::move(onCallOnFrame1),
                                        _Finishing(std::move(onFinished1)), speed));
}

void SSimple_Coroutine::_StopRoutineManually() {
  // Stopping comes first, so a runner that is not auto-destructing is left idle and can be given
  // new work.
  stop_routines();
  _FinishAndDestroy(nullptr);
}
