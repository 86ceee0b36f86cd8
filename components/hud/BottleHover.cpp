/*
 * Looks up the bottle under the pointer each frame and lays the light over its box, or hides the
 * light. The lookup answers with an empty reference whenever no light should show, so on_frame has
 * a single test to make.
 */
#include "components/hud/BottleHover.h"

#include "newscrepts/Bottle_Holder.h"
#include "newscrepts/Level_Manager.h"
#include "newscrepts/UIShared_Manager.h"
#include "platform/BoxArea.h"
#include "platform/Entity.h"
#include "platform/Input.h"
#include "platform/PointQuery.h"
#include "platform/UiSystem.h"

namespace components {
namespace {

constexpr float kStrength = 0.5f;
// The light reaches a little past the glass on every side.
constexpr float kSpread = 1.5f;

engine::Ref<engine::BoxArea> bottle_under_pointer() {
  const engine::Ref<Level_Manager> board = Level_Manager::Instance();
  if (!board || !board->_camera || board->CurrentState() != Level_Manager::State::Playing)
    return {};
  if (engine::UiSystem::pointer_over_ui() || UIShared_Manager::ModalOpen()) return {};
  // The pointer is given in screen coordinates, so the board's own camera has to turn it into a
  // world point before the boxes can be queried.
  const engine::Vec3 at = board->_camera->screen_to_world(engine::Input::pointer_position());
  const engine::Ref<engine::BoxArea> area = engine::PointQuery::at({at.x, at.y});
  if (!area || !area->entity().get<Bottle_Holder>()) return {};
  return area;
}

}  // namespace

void BottleHover::on_frame() {
  if (!glow) return;
  const engine::Ref<engine::BoxArea> area = bottle_under_pointer();
  glow->entity().set_active(static_cast<bool>(area));
  if (!area) return;
  const engine::Bounds b = area->bounds();
  engine::Transform& t = glow->transform();
  t.set_position({b.center.x, b.center.y, 0});
  // The glow picture is half a unit across.
  const engine::Vec3 size = b.size() * (2 * kSpread);
  // A box 1 unit wide gives a scale of 3, which makes the half-unit picture 1.5 units wide.
  t.set_local_scale({size.x, size.y, 1});
  glow->set_color({1, 1, 1, kStrength});
}

}  // namespace components
