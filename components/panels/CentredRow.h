#pragma once
#include "platform/Component.h"

namespace components {

// Keeps the shown buttons of a row in its middle: the row's grid gets one column per active
// child, so the single "Ok" of a three-slot pop-up sits centred rather than at the left.
class CentredRow : public engine::Component {
 protected:
  void on_enable() override { fit(); }
  void on_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace components
