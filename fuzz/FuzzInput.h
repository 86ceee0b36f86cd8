#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Log.h"

// Every target takes its input through here: the bytes as text, and a log that neither
// prints nor keeps lines, so millions of runs stay quiet and in constant memory.
namespace fuzz {

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::set_echo(false);
    engine::Log::set_capture(false);
    return true;
  }();
  (void)quiet;
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
