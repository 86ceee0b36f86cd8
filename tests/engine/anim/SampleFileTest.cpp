/*
 * Writes samples to a file-backed block in a temporary folder and checks that they read back
 * unchanged after being reported as played. A second test covers the cases where no block is
 * given. Each test gets a folder of its own, removed with its contents afterwards.
 */
#include "engine/cache/SampleFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SampleFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/decant-samples-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

std::vector<std::int16_t> ramp(std::size_t n) {
  std::vector<std::int16_t> s(n);
  // A long ramp runs past 32767 and wraps, so its values repeat after 65,536 samples.
  std::iota(s.begin(), s.end(), std::int16_t{-1000});
  return s;
}

TEST_F(SampleFileTest, PlayedSamplesReadBackTheSameAfterTheirPagesAreLetGo) {
  const auto samples = ramp(300'000);  // some 150 pages
  const auto block = engine::SampleFile::write(samples, dir_ / "made-here");
  ASSERT_TRUE(block);
  ASSERT_EQ(block->size(), samples.size());
  // Played in callback-sized steps, twice round as a loop is, then read again.
  for (int round = 0; round < 2; ++round)
    for (std::size_t at = 0; at < samples.size(); at += 2048)
      block->played(at, std::min(at + 2048, samples.size()));
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), block->data()));
  EXPECT_TRUE(fs::is_empty(dir_ / "made-here")) << "the file has no name to leave behind";
}

TEST_F(SampleFileTest, AFolderThatCannotHoldItGivesNothing) {
  std::ofstream(dir_ / "a-file") << "x";
  EXPECT_FALSE(engine::SampleFile::write(ramp(10), dir_ / "a-file"));
  // No samples give no block, even in a folder that can be written to.
  EXPECT_FALSE(engine::SampleFile::write({}, dir_));
}

}  // namespace
