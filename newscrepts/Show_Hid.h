#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "newscrepts/SSimple_Coroutine.h"
#include "newscrepts/Show_Hideable.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Entity.h"
#include "platform/Event.h"
#include "platform/Ref.h"

// The base of every panel. Being shown is its entity's own active flag; the state says
// whether a show or hide animation is still running. Showing a shown panel or hiding a hidden
// one fails with InvalidOperation and changes nothing.
//
// An animated show waits until the animator's "Show" state has reached normalized time 2.0,
// an animated hide until "Hide" has reached 0.1, so a panel's "Hide" clip does its visible
// work in the first tenth of its length. Without an animator both happen at once.
class Show_Hid : public engine::Component, public Show_Hideable {
 public:
  static inline const std::int32_t SHOWHASH1 = engine::Animator::name_hash("Show");
  static inline const std::int32_t HIDEHASH1 = engine::Animator::name_hash("Hide");

  // Plays "Show" and "Hide"; may be empty.
  engine::Ref<engine::Animator> anim1;
  // Switched on with the panel and off with it, in list order; gone entries are skipped.
  std::vector<engine::Ref<engine::Entity>> dependObjects1;

  [[nodiscard]] engine::Subscription SStateChanged(StateChangedHandler handler) final;
  // The panel entity's own flag, whatever its parents'.
  bool Showing1() const final;
  Show_State _CurrentShowState() const final;

  // Activates the panel (state ShowAnimation2), then finishes at once or after "Show":
  // state _Show2, OnnnShowCompleted, `completed`.
  void Show1(bool animate, Completed completed) override;
  // State _HideAnimation2, then at once or after "Hide": deactivation (state Hide2),
  // OnHideCompleted, `completed1`. A hide during a running show is accepted; that show never
  // finishes.
  void Hide1(bool anim, Completed completed1) override;
  // Hides with the animation, through the panel's own Hide1; for controls on the panel.
  void Exit();

 protected:
  // Switches the entity and raises SStateChanged when the flag really changes.
  void Showing1(bool v);
  // Stores the state after any activation change it brings, so the enable and disable hooks
  // and the handlers of SStateChanged still read the previous state.
  void _CurrentShowState(Show_State s);

  virtual void OnnnShowCompleted() {}
  virtual void OnHideCompleted() {}

  // Overrides call these first, so the dependent objects follow the panel.
  void on_enable() override;
  void on_disable() override;

 private:
  // Enters `during`, then runs `completion` at once or, when animated, once the animator's
  // state `hash` has reached `until` plays.
  void Switch(Show_State during, bool animate, std::int32_t hash, float until,
              std::function<void(Show_Hid&)> completion);
  // A throw-away runner on the panel that calls `then` once the animator's current state is
  // `hash` at `normalized` plays or more.
  void WaitForState(std::int32_t hash, float normalized, Completed then);
  void ShowCompleted(const Completed& completed);
  void HideCompleted(const Completed& completed1);

  engine::Event<Show_Hideable&, bool> stateChanged_;
  Show_State currentShowState = Show_State::Hide2;
  // Runners still waiting; one whose wait a deactivation cut off is removed with it.
  std::vector<engine::Ref<SSimple_Coroutine>> waits_;
};
