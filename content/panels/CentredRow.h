#pragma once
#include <cstddef>

#include "platform/Component.h"

namespace content {

// Keeps the shown buttons of a row in its middle: the row's grid gets one column per active
// child, so the single "Ok" of a three-slot pop-up sits centred rather than at the left.
// A label too long for its cell ("Continue where you left off") wraps at a smaller size, and
// the shown cells then share the row's width.
class CentredRow : public engine::Component {
 public:
  // Cell width and label size while every shown label is short.
  float narrow_cell = 260;
  float label_size = 60;
  // A label of more letters than this does not fit a narrow cell on one line.
  std::size_t short_label = 10;
  // The row's width, and the cell width and label size when a label is long.
  float row_width = 840;
  float wide_cell = 400;
  float wrapped_size = 40;

 protected:
  void on_enable() override { fit(); }
  void on_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace content
