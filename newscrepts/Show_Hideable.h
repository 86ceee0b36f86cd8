#pragma once
#include <functional>

#include "newscrepts/Show_State.h"
#include "platform/Event.h"

// A part of the screen that is shown and hidden as a whole.
class Show_Hideable {
 public:
  using Completed = std::function<void()>;
  // Receives the panel and whether it is showing now.
  using StateChangedHandler = std::function<void(Show_Hideable& sender, bool showing)>;

  virtual ~Show_Hideable() = default;

  // Calls `handler` each time the panel becomes shown or hidden, until the returned
  // subscription is reset or destroyed.
  [[nodiscard]] virtual engine::Subscription SStateChanged(StateChangedHandler handler) = 0;
  // True while the panel is on screen.
  virtual bool Showing1() const = 0;
  virtual Show_State _CurrentShowState() const = 0;
  // Shows the panel, through its show animation when `animate1`; `onFinished1` (may be empty)
  // runs once it is fully shown.
  virtual void Show1(bool animate1, Completed onFinished1) = 0;
  // Hides the panel likewise.
  virtual void Hide1(bool animate1, Completed onFinished1) = 0;
};
