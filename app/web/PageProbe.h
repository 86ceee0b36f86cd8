#pragma once
#include <string>

namespace app {

// Answers questions the page's tests ask about the running game, each answer a line of
// JSON, so a browser test can tap where a person would tap and check what they would see:
//   scene                the current scene's name
//   widget NAME          the active widget's rectangle on the canvas, in device pixels
//   bottle K             the middle of bottle K (counted from 0) on the canvas
//   progress MODE        the highest completed level of Easy, Normal or Hard
//   time                 the game's clock in seconds
//   sound                whether the sound switch is on
// A question it cannot answer gets {"error": "..."} saying why.
class PageProbe {
 public:
  static std::string answer(const std::string& question);
};

}  // namespace app
