#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace components {

// Points the board's camera at the bottles in play and zooms it so that they use the screen:
// across the width with a margin in a tall window, over the height left between the
// heads-up display's bars in a wide one. The bottles' places never move; only the view does.
// It follows the window and the board every frame, so a resized window or the extra bottle
// is framed again at once. It sits beside the Level_Manager.
class BoardFrame : public engine::Component {
 public:
  // Widgets along the top and bottom edges that the bottles keep clear of, by name; the
  // inactive ones are left out.
  std::vector<std::string> clearOf{"TopBar", "MovesText", "BottomBar", "TutorialText"};
  // Free space beside the outer bottles, and below and above the rows, in slot distances.
  float sideMargin = 0.45f;
  float endMargin = 0.12f;
  // Room above the top row for the lifted bottle and for the corner of one tilting to pour,
  // which must stay in view, in bottle heights.
  float liftRoom = 0.36f;
  // The least width the view shows, in slot distances: a board of two or three bottles
  // stays the size of one of four instead of filling the screen with glass.
  float leastWidth = 4.2f;

 protected:
  void on_start() override { Frame(); }
  void on_frame() override { Frame(); }

 private:
  void Frame();
};

}  // namespace components
