#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The start of `text`, at most `limit` bytes and never half a UTF-8 character, with "..."
// where it was cut: enough to find a value, never a whole document echoed into a message.
std::string excerpt(std::string_view text, std::size_t limit = 40);

}  // namespace engine
