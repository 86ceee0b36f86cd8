#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/DrawList.h"

namespace engine {

// A label laid out by the backend inside its widget's rectangle. Text never takes clicks;
// a click on a button's label goes to the button.
class UiText : public Component {
 public:
  std::string text;  // may hold line breaks
  // Letter size in reference pixels.
  float size = 48;
  Color color = Color::white();
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  bool bold = false;
  // Letters smaller than `size` where the text would not fit its rectangle otherwise: a
  // label whose words change (a level number, a translated word) never spills off its face.
  bool shrink_to_fit = false;

  UiText() = default;
  explicit UiText(std::string text, float size = 48, Color color = Color::white());
};

}  // namespace engine
