/*
 * Writes real files into a temporary folder and checks what TextAsset::from_file makes of them. A
 * readable file must come back byte for byte under the right name; anything else must raise an
 * AssetError that quotes the path and the reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/AssetError.h"
#include "platform/TextAsset.h"

namespace fs = std::filesystem;
using engine::AssetError;
using engine::TextAsset;

namespace {

// A folder of its own per test, removed afterwards.
class TextAssetTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ =
        fs::temp_directory_path() / ("decant-text-asset-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // Binary mode prevents newline translation. The temporary stream closes at the end of the
    // statement, so the bytes are in the file before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string ErrorOf(const fs::path& path) {
    try {
      TextAsset::from_file(path);
    } catch (const AssetError& e) {
      return e.what();
    }
    // Lets a read that wrongly succeeds show up as a plain text mismatch in the caller.
    return "no error";
  }

  fs::path dir_;
};

}  // namespace

TEST_F(TextAssetTest, ReadsTheWholeFileByteForByte) {
  // The explicit length of 14 covers the byte order mark, the CRLF and the final newline. The zero
  // byte after it would cut the text short if it were handled as a C string.
  const std::string bytes =
      std::string("\xEF\xBB\xBF{\r\n\"a\": 1}\n", 14) + std::string(1, '\0') + "tail";
  const fs::path path = Write("Easy.json", bytes);
  const TextAsset named = TextAsset::from_file(path, "levels/Easy.json");
  EXPECT_EQ(named.text(), bytes);
  EXPECT_EQ(named.name(), "levels/Easy.json");
  // Without a name of its own, the asset goes by its path.
  EXPECT_EQ(TextAsset::from_file(path).name(), path.string());
  EXPECT_EQ(TextAsset::from_file(Write("empty.json", "")).text(), "");
}

TEST_F(TextAssetTest, AFileThatCannotBeReadIsNamedWithTheReason) {
  const fs::path missing = dir_ / "Hard.json";
  EXPECT_EQ(ErrorOf(missing),
            "cannot read text asset \"" + missing.string() + "\": No such file or directory");
  EXPECT_EQ(ErrorOf(dir_), "cannot read text asset \"" + dir_.string() + "\": it is a directory");
  // A FIFO where a level file belongs would wait for a writer forever.
  const fs::path fifo = dir_ / "Normal.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf(fifo),
            "cannot read text asset \"" + fifo.string() + "\": it is a FIFO, not a regular file");

  if (::geteuid() != 0) {  // root reads anything
    const fs::path locked = Write("locked.json", "{}");
    // TearDown can still delete this file, because removal depends on the permissions of the
    // folder.
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(ErrorOf(locked),
              "cannot read text asset \"" + locked.string() + "\": Permission denied");
  }
}
