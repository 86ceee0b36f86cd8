#pragma once

// Helpers on plain numbers.
class PrimitiveExtensions {
 public:
  // `value1` truncated toward zero to a multiple of 10 to the power `digit1`: FloorTo(-1234, 2)
  // is -1200. A negative `digit1` returns `value1`, and one above 9 returns 0, since no 32-bit
  // integer but 0 is a multiple of that power.
  static int FloorTo(int value1, int digit1);
};
