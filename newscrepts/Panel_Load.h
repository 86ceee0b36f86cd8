#pragma once
#include "newscrepts/Show_Hid.h"

// A panel whose animation speed can be read and set.
class Panel_Load : public Show_Hid {
 public:
  // The playback speed of the panel's animator; MissingValue when it has none.
  float Speed1() const;
  void Speed1(float speed);
};
