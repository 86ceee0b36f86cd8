#include "platform/UiCanvas.h"

#include <algorithm>

#include "platform/Screen.h"

namespace engine {

float UiCanvas::scale() const {
  // A reference frame of zero size would divide by zero; one pixel is the least it can be.
  const float w = std::max(reference.x, 1.0f), h = std::max(reference.y, 1.0f);
  return std::min(Screen::width() / w, Screen::height() / h);
}

Vec2 UiCanvas::size() const {
  const float k = scale();
  return {Screen::width() / k, Screen::height() / k};
}

}  // namespace engine
