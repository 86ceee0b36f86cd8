#pragma once
#include <vector>

#include "platform/DrawList.h"
#include "platform/Entity.h"
#include "platform/Ref.h"
#include "platform/System.h"
#include "platform/Vec2.h"

namespace engine {

class UiScrollView;
struct UiNode;

// Draws every canvas of the world above the world sprites and routes the pointer to its
// widgets. A click goes to the topmost active widget under the pointer that catches it
// (buttons, click receivers, scroll views, images), and from there to the nearest button or
// click receiver at or above it; it happens when the pointer goes down and comes up over the
// same one. Inside a scroll view a press that moves past `drag_threshold` scrolls instead.
//
// The pointer is read after the frame's hooks, so a click runs its listeners in the frame
// the pointer came up. Input is never consumed: the board reads the pointer itself and can
// ask pointer_over_ui() whether a widget lies under it.
class UiSystem : public System, public DrawSource {
 public:
  // Reference pixels the pointer may move while pressed in a scroll view before it drags.
  float drag_threshold = 24;

  UiSystem();
  ~UiSystem() override;

  void late(World& world) override;
  int draw_order() const override { return 100; }
  void draw(World& world, DrawList& out) override;

  // Clicks `target` as the player would, for scripted play. False (and nothing runs) when it
  // is not active or has neither an interactable button nor a click receiver.
  bool click(Entity& target);
  // The entity a click at this screen point would reach, or empty.
  Ref<Entity> target_at(World& world, Vec2 screen_point) const;
  // The button or receiver held down now, or empty (also once the press became a drag).
  Ref<Entity> pressed() const;

  // True when the pointer is over a widget that catches clicks in the current world's
  // interface, so the board can leave such taps alone.
  static bool pointer_over_ui();

 private:
  void begin_press(const std::vector<UiNode>& nodes, Vec2 at);
  void follow_drag(const std::vector<UiNode>& nodes, Vec2 at);
  void end_press(const std::vector<UiNode>& nodes, Vec2 at);
  void scroll_wheel(const std::vector<UiNode>& nodes, Vec2 at, float amount);
  Entity* shown_pressed(const std::vector<UiNode>& nodes) const;
  // Lays the interface out afresh into the kept storage, which `use` borrows for the call.
  template <class Use>
  void with_nodes(World& world, Use use);

  bool pressing_ = false;
  bool dragging_ = false;
  Ref<Entity> press_target_;
  Ref<UiScrollView> press_view_;
  Vec2 press_at_, last_at_;
  // Storage only, empty between calls: the nodes name entities of one pass alone.
  std::vector<UiNode> spare_nodes_;
};

}  // namespace engine
