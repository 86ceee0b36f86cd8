/*
 * Moves a panel between hidden and shown. Show1 and Hide1 check the active flag, then Switch
 * enters the animation state and runs the completion directly or, with an animator, through
 * WaitForState. The completion stores the end state, calls the virtual hook and last the caller's
 * callback. _CurrentShowState keeps the entity's flag and the stored state in step, so state
 * changes go through it.
 */
#include "newscrepts/Show_Hid.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "platform/World.h"

engine::Subscription Show_Hid::SStateChanged(StateChangedHandler handler) {
  return stateChanged_.subscribe(std::move(handler));
}

bool Show_Hid::Showing1() const { return entity().active_self(); }

Show_State Show_Hid::_CurrentShowState() const { return currentShowState; }

void Show_Hid::Showing1(bool v) {
  if (entity().active_self() == v) return;
  entity().set_active(v);
  if (stateChanged_.has_subscribers()) stateChanged_.raise(*this, v);
}

void Show_Hid::_CurrentShowState(Show_State s) {
  if (s == currentShowState) return;
  // _HideAnimation2 matches neither branch below, so the panel stays active while its hide
  // animation plays.
  const bool shown = s == Show_State::ShowAnimation2 || s == Show_State::_Show2;
  if (!Showing1() && shown)
    Showing1(true);
  else if (s == Show_State::Hide2 && Showing1())
    Showing1(false);
  currentShowState = s;
}

void Show_Hid::Show1(bool animate, Completed completed) {
  // A panel still playing its hide animation counts as shown, so this throws until that hide has
  // ended.
  if (Showing1()) throw engine::InvalidOperation();
  Switch(Show_State::ShowAnimation2, animate, SHOWHASH1, 2.0f,
         [completed = std::move(completed)](Show_Hid& panel) { panel.ShowCompleted(completed); });
}

void Show_Hid::Hide1(bool anim, Completed completed1) {
  if (!Showing1()) throw engine::InvalidOperation();
  Switch(
      Show_State::_HideAnimation2, anim, HIDEHASH1, 0.1f,
      [completed1 = std::move(completed1)](Show_Hid& panel) { panel.HideCompleted(completed1); });
}

void Show_Hid::Switch(Show_State during, bool animate, std::int32_t hash, float until,
                      std::function<void(Show_Hid&)> completion) {
  // For a show this activates the entity, which has to happen before the animator plays and a
  // runner starts on it.
  _CurrentShowState(during);
  // Through a reference: the wait may outlive this component, never the other way round.
  Completed finish = [self = engine::make_ref(*this), completion = std::move(completion)] {
    if (Show_Hid* panel = self.get()) completion(*panel);
  };
  if (animate && anim1) {
    anim1->play(hash);
    WaitForState(hash, until, std::move(finish));
    return;
  }
  finish();
}

void Show_Hid::Exit() { Hide1(true, nullptr); }

void Show_Hid::ShowCompleted(const Completed& completed) {
  _CurrentShowState(Show_State::_Show2);
  OnnnShowCompleted();
  if (completed) completed();
}

void Show_Hid::HideCompleted(const Completed& completed1) {
  // Hidden first, so the hook and the callback already find the panel inactive and may call Show1
  // again.
  _CurrentShowState(Show_State::Hide2);
  OnHideCompleted();
  if (completed1) completed1();
}

void Show_Hid::WaitForState(std::int32_t hash, float normalized, Completed then) {
  std::erase_if(waits_, [](const engine::Ref<SSimple_Coroutine>& r) { return !r; });
  engine::Ref<SSimple_Coroutine> runner = SSimple_Coroutine::Create(entity().ref(), true);
  // Noted before the wait starts: a wait that ends at once may already deactivate the panel.
  waits_.push_back(runner);
  runner->_WaitUntil(
      [self = engine::make_ref(*this), hash, normalized] {
        const Show_Hid* panel = self.get();
        if (!panel || !panel->anim1) return false;
        const engine::StatePlayback now = panel->anim1->current_state();
        // The hash must match too, since another state's time may already be past the limit. For a
        // show, "Show" at 1.5 keeps waiting and 2.0 ends the wait; once "Hide" plays instead, it
        // no longer matches.
        return now.hash == hash && now.normalized_time >= normalized;
      },
      std::move(then));
}

void Show_Hid::on_enable() {
  for (const engine::Ref<engine::Entity>& e : dependObjects1)
    if (e) e->set_active(true);
}

void Show_Hid::on_disable() {
  for (const engine::Ref<engine::Entity>& e : dependObjects1)
    if (e) e->set_active(false);
  // Deactivation has ended every wait of the runners on this entity (a show that a hide cut
  // short, for one); left alone they would pile up on the panel, one per interrupted show.
  if (entity().active_in_hierarchy()) return;
  // The exchange empties waits_ before the loop, so nothing that happens during removal can
  // disturb the list being walked.
  for (const engine::Ref<SSimple_Coroutine>& runner : std::exchange(waits_, {}))
    if (runner) world().destroy(*runner);
}
