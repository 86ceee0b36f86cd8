#include <gtest/gtest.h>

#include <string>

#include "newscrepts/Init_Fun.h"

namespace {

// Nothing in the game implements the two contracts yet; this keeps them usable.
class Greeter : public Init_Fun<>, public Init_Fun<std::string> {
 public:
  bool Initialized() const override { return !name.empty() || bare; }
  void Init() override { bare = true; }
  void Init(const std::string& item) override { name = item; }
  bool bare = false;
  std::string name;
};

}  // namespace

TEST(InitFun, BothContractsCanBeImplementedAndCalledThroughTheirBase) {
  Greeter g;
  Init_Fun<std::string>& with_item = g;
  Init_Fun<>& plain = g;
  EXPECT_FALSE(with_item.Initialized());
  with_item.Init("ok");
  plain.Init();
  EXPECT_TRUE(plain.Initialized());
  EXPECT_EQ(g.name, "ok");
}
