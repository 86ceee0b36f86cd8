#pragma once
#include <cstdint>

// Where a panel is on its way between hidden and shown.
enum class Show_State : std::int32_t {
  // Shown, its show animation still running.
  ShowAnimation2 = 0,
  _Show2 = 1,
  // Still shown, its hide animation running.
  _HideAnimation2 = 2,
  Hide2 = 3,
};
