// The solver pours on packed bottles; the reference board pours on plain columns. Both
// must follow one rule, so they are played side by side on random boards.
#include <gtest/gtest.h>

#include <random>

#include "rules/Board.h"
#include "rules/PackedBottle.h"

using rules::Board;
using rules::Column;
namespace packed = rules::packed;

namespace {

packed::Bottle pack(const Column& column) {
  packed::Bottle b = 0;
  for (std::size_t k = 0; k < column.size(); ++k) {
    b |= static_cast<packed::Bottle>(column[k] + 1) << (8 * k);
  }
  return b;
}

Column unpack(packed::Bottle b) {
  Column column;
  for (int k = 0; k < packed::unit_count(b); ++k)
    column.push_back(static_cast<int>(packed::unit(b, k)) - 1);
  return column;
}

}  // namespace

TEST(PackedBottle, PoursAgreeWithTheReferenceBoardOnRandomBoards) {
  std::mt19937 random(7);
  int allowed = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const int capacity = 1 + static_cast<int>(random() % packed::kMaxCapacity);
    // Few colours make equal tops common; the large ids use the whole byte.
    const int colours = 1 + static_cast<int>(random() % 3);
    const int base = trial % 2 == 0 ? 0 : 250;
    Column a, b;
    for (Column* column : {&a, &b}) {
      const int units = static_cast<int>(random() % (capacity + 1));
      for (int u = 0; u < units; ++u)
        column->push_back(base + static_cast<int>(random() % colours));
    }
    Board board({a, b}, capacity);
    packed::Bottle source = pack(a);
    packed::Bottle target = pack(b);
    SCOPED_TRACE(rules::describe(board) + " capacity " + std::to_string(capacity));

    ASSERT_EQ(packed::unit_count(source), static_cast<int>(a.size()));
    ASSERT_EQ(packed::band_count(source), rules::band_count(a));
    ASSERT_EQ(packed::top_run(source), rules::top_run(a));
    const int amount = packed::pour_amount(source, target, capacity);
    ASSERT_EQ(amount, board.pour_amount({0, 1}));
    if (amount == 0) continue;
    ++allowed;
    board.pour({0, 1});
    packed::pour(source, target, amount);
    EXPECT_EQ(unpack(source), board.columns()[0]);
    EXPECT_EQ(unpack(target), board.columns()[1]);
  }
  EXPECT_GT(allowed, 500) << "too few pours were allowed to compare them";
}
