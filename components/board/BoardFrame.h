#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace components {

// Points the board's camera at the bottles in play and zooms it so that they use the screen:
// across the width with a margin in a tall window, over the height left between the
// heads-up display's bars in a wide one. The bottles' places never move; only the view does.
// A pouring bottle flies over the bars, so the room it needs above and below the rows may
// reach past them to the screen's edges; the bottles at rest stay between the bars.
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
  // With more than one row, a bottle flies round the ends of the rows to get from one to
  // the other: room beside the widest row for a bottle and the clearance either side of it,
  // in slot distances.
  float laneMargin = 0.86f;
  // Room above the top row for the lifted bottle, within the bars, in bottle heights.
  float liftRoom = 0.36f;
  // Room above the top row for a bottle waiting beside a bottle of that row to pour into it
  // and tilting there, in bottle heights; it may reach over the top bar.
  float pourRoom = 1.3f;
  // Room below the lowest row for a bottle hemmed in by its neighbours there to dip under
  // them on its way out, in bottle heights; it may reach over the bottom bar.
  float dipRoom = 1.1f;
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
