#include "newscrepts/PrimitiveExtensions.h"

int PrimitiveExtensions::FloorTo(int value1, int digit1) {
  // A fractional power would divide by zero once truncated to an integer, and 10^10 and up do
  // not fit one; both ends get the answer the arithmetic itself gives.
  if (digit1 < 0) return value1;
  if (digit1 > 9) return 0;
  // Built by multiplication: every power up to 10^9 is exact, where a float pow may round.
  int power = 1;
  for (int i = 0; i < digit1; ++i) power *= 10;
  return value1 / power * power;
}
