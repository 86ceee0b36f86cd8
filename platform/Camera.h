#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace engine {

// An orthographic view of the world centred on its entity's position (its rotation is not
// used). The view is `orthographic_size` world units from its centre to its top edge, and as
// wide as the screen's aspect makes it.
class Camera final : public Component {
 public:
  explicit Camera(float orthographic_size = 5.0f, Color background = Color::black());

  float orthographic_size() const { return size_; }
  void set_orthographic_size(float size) { size_ = size; }
  // What the screen shows where no sprite is drawn.
  Color background() const { return background_; }
  void set_background(Color color) { background_ = color; }

  // The first active, enabled camera of the current world, in the order they were made;
  // empty when there is none.
  static Ref<Camera> main();

  // Screen pixels per world unit.
  float pixels_per_unit() const;
  // The world width and height the view shows.
  float view_width() const;
  float view_height() const { return 2.0f * size_; }
  // A screen point (pixels, origin top-left, y down) as a world point; z is the camera's.
  Vec3 screen_to_world(Vec2 screen) const;
  // A world point in screen pixels (z is ignored).
  Vec2 world_to_screen(Vec3 world) const;

 private:
  float size_;
  Color background_;
};

}  // namespace engine
