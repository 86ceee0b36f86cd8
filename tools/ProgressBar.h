#pragma once
#include <ostream>
#include <string>

namespace tools {

// A bar redrawn in place on a terminal, "Hard [#########-----------] 140/300".
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, std::string label);

  void show(int done, int total);
  // Ends the bar's line, so what follows starts on a line of its own.
  void finish();

 private:
  static constexpr int kWidth = 30;

  std::ostream& out_;
  std::string label_;
  bool drawn_ = false;
};

}  // namespace tools
