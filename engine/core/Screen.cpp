/*
 * Holds the screen size, where a zero or negative width or height leaves that dimension as it was.
 */
#include "platform/Screen.h"

namespace engine {
namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::set_size(int width, int height) {
  if (width > 0) g_width = width;
  if (height > 0) g_height = height;
}

}  // namespace engine
