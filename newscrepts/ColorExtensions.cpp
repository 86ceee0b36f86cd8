/*
 * Changes the alpha on a by-value copy, so the caller's colour stays untouched.
 */
#include "newscrepts/ColorExtensions.h"

engine::Color ColorExtensions::WithAlpha(engine::Color color1, float a1) {
  color1.a = a1;
  return color1;
}
