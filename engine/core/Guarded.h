#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Errors.h"
#include "platform/Log.h"

namespace engine {

// Runs `fn`; an error it throws is logged as "<what> failed: <reason>" and goes no further.
// `what` is the text, or a function making it for callers on a hot path (a hook run every
// frame), who would rather not build the text unless something failed.
template <class What, class Fn>
void guarded(const What& what, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    std::string text;
    if constexpr (std::is_invocable_v<const What&>)
      text = what();
    else
      text = std::string_view(what);
    Log::error(text + " failed: " + describe_current_error());
  }
}

}  // namespace engine
