/*
 * Checks WholeFile against a real folder on disk: what it reads, what it refuses, and what is left
 * behind after a write succeeds or fails. Each test gets its own folder, fills it through the
 * fixture's helpers and removes it at the end. Failures arrive as FileError, and ReasonOf turns
 * them into plain text that the tables can compare. Listing the folder after a write shows whether
 * a temporary file was left beside the target.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderListing.h"

namespace fs = std::filesystem;
using engine::FileError;
using engine::WholeFile;

namespace {

class WholeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that happen at the same time out of each
    // other's folders.
    dir_ =
        fs::temp_directory_path() / ("decant-whole-file-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Put(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the path is returned. Binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path Fifo(const std::string& name) {
    const fs::path path = dir_ / name;
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  std::string Read(const fs::path& path) { return WholeFile::read(path); }
  // The reason WholeFile gives for `call`, or "no error".
  template <class Call>
  static std::string ReasonOf(Call call) {
    // Another type of exception is not caught here and fails the test instead of passing for a
    // reason.
    try {
      call();
    } catch (const FileError& e) {
      return e.reason();
    }
    return "no error";
  }
  std::vector<std::string> Names() const { return testing_support::names_in(dir_); }

  fs::path dir_;
};

}  // namespace

// Each of these would block the reader forever or read as an empty document.
TEST_F(WholeFileTest, ReadsOnlyRegularFilesAndNeverBlocks) {
  const fs::path fifo = Fifo("Easy.json");
  // Reading follows links, so the reason expected for this one names the FIFO behind it.
  fs::create_symlink(fifo, dir_ / "link.json");
  const fs::path socket_path = dir_ / "socket.json";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path has to fit into sun_path, since a name cut short would put the socket somewhere other
  // than socket_path.
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
  // It is bind that creates the socket's file on disk; nothing has to listen on it for this test.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    fs::path path;
    std::string reason;
  };
  const Case cases[] = {
      {fifo, "it is a FIFO, not a regular file"},
      {dir_ / "link.json", "it is a FIFO, not a regular file"},
      {dir_, "it is a directory"},
      {"/dev/null", "it is a device, not a regular file"},
      {socket_path, "it is a socket, not a regular file"},
      {dir_ / "missing.json", "No such file or directory"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonOf([&] { Read(c.path); }), c.reason) << c.path;
  ::close(sock);

  // The explicit length of 9 keeps the zero byte in the middle, where a plain literal would end.
  // With the 200,000 letters after it, this catches a reader that stops at a zero byte or after
  // one small block.
  const std::string bytes = std::string("{\"a\":\0 1}", 9) + std::string(200'000, 'x');
  fs::create_symlink(Put("real.json", bytes), dir_ / "to-real.json");
  EXPECT_EQ(Read(dir_ / "to-real.json"), bytes);
}

TEST_F(WholeFileTest, WritesANewFileOrReplacesARegularOneWithItsPermissions) {
  WholeFile::write(dir_ / "new.json", "{}\n");
  EXPECT_EQ(Read(dir_ / "new.json"), "{}\n");

  // The old text has 23 bytes and the new one 3, so a write over the start without shortening the
  // file would show.
  const fs::path old = Put("old.json", "old text that is longer");
  fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WholeFile::write(old, "new");
  EXPECT_EQ(Read(old), "new");
  EXPECT_EQ(fs::status(old).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Two names and no third: neither write left a temporary file.
  EXPECT_EQ(Names(), (std::vector<std::string>{"new.json", "old.json"}));
}

// Renaming over these would swap a link, a pipe or a device for a regular file.
TEST_F(WholeFileTest, RefusesToReplaceWhatIsNotARegularFile) {
  const fs::path target = Put("target.json", "kept");
  fs::create_symlink(target, dir_ / "link.json");
  Fifo("fifo.json");
  fs::create_directory(dir_ / "folder.json");
  struct Case {
    fs::path path;
    std::string reason;
  };
  // Unlike reading, writing does not follow a link: the link itself is refused, even though its
  // target is a regular file.
  const Case cases[] = {
      {dir_ / "link.json", "it is a symbolic link, not a regular file; it is left as it is"},
      {dir_ / "fifo.json", "it is a FIFO, not a regular file; it is left as it is"},
      {dir_ / "folder.json", "it is a directory; it is left as it is"},
      {"/dev/full", "it is a device, not a regular file; it is left as it is"},
      {dir_ / "no-such-folder" / "x.json", "No such file or directory"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReasonOf([&] { WholeFile::write(c.path, "new"); }), c.reason) << c.path;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo.json"));
  EXPECT_EQ(Read(target), "kept");
  // The missing parent folder was not created, and the refused writes left nothing of their own.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"fifo.json", "folder.json", "link.json", "target.json"}));
}

TEST_F(WholeFileTest, AFullDiskLeavesTheOldFileAndNoTemporary) {
  const fs::path target = Put("Hard.json", "the old levels");
  std::string reason;
  {
    // The 100,000 bytes cannot fit under 4096, so the write fails partway. The block ends the
    // limit's life before the checks below, and the reason is kept outside it.
    testing_support::FileSizeLimit full(4096);
    reason = ReasonOf([&] { WholeFile::write(target, std::string(100'000, 'x')); });
  }
  // This is the system's own text for the error EFBIG.
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Read(target), "the old levels");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Hard.json"}));
}
