#include <cstdio>

int main() {
  std::puts("decant: no window yet");
  return 0;
}
