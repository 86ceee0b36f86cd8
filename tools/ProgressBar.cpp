/*
 * Redraws one text line by returning to its start with '\r', and remembers in drawn_ whether that
 * line still needs a newline.
 */
#include "tools/ProgressBar.h"

#include <algorithm>

namespace tools {

ProgressBar::ProgressBar(std::ostream& out, std::string label)
    : out_(out), label_(std::move(label)) {}

void ProgressBar::show(int done, int total) {
  // With 50 of 200 done, 1500 / 200 fills 7 cells. A total of 0 draws a full bar, and the clamp
  // keeps both string lengths from going negative.
  const int filled = total > 0 ? std::clamp(done * kWidth / total, 0, kWidth) : kWidth;
  out_ << '\r' << label_ << " [" << std::string(filled, '#') << std::string(kWidth - filled, '-')
       << "] " << done << '/' << total << std::flush;
  drawn_ = true;
}

void ProgressBar::finish() {
  if (drawn_) out_ << '\n';
  // A second finish without a show in between writes nothing.
  drawn_ = false;
}

}  // namespace tools
