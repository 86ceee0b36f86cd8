#pragma once
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace engine {

// A picture filling its widget's rectangle: a texture of the catalogue tinted by a colour,
// or the colour alone when the texture name is empty.
class UiImage : public Component {
 public:
  // Nine-slice stretching: the corners keep their size, the edges stretch along one axis
  // and the centre along both, so a rounded panel stays round at any size.
  struct Slice {
    // How much of the texture each edge takes, as a fraction of its width and height.
    Vec2 texture_border{0.25f, 0.25f};
    // How thick the edges are drawn, in reference pixels (at most half the widget).
    float border = 40;
  };

  std::string texture;
  Color color = Color::white();
  std::optional<Slice> slice;
  // An image stops clicks from reaching what lies beneath it (a panel's backdrop covers the
  // controls behind it); a click on it goes to the nearest button or click receiver at or
  // above it. Turn this off for decorations laid over other widgets.
  bool catches_clicks = true;

  UiImage() = default;
  explicit UiImage(std::string texture, Color color = Color::white());
};

}  // namespace engine
