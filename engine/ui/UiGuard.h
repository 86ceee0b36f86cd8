#pragma once
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Log.h"

namespace engine {

// Runs a click callback; an error it throws is logged under `what` and stops there.
template <class Fn>
void ui_guarded(std::string_view what, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    Log::error(std::string(what) + " failed: " + describe_current_error());
  }
}

}  // namespace engine
