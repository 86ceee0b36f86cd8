#pragma once

namespace rules {

// One pour, named by the board columns of the lifted bottle and of the target.
struct Move {
  int from = 0;
  int to = 0;

  friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace rules
