#pragma once
#include <stdexcept>

namespace tools {

// A command line the tool cannot act on: an unknown command or flag, a missing or bad value.
// Its text names the argument at fault.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tools
