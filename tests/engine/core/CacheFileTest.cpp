/*
 * Saves pictures and sounds to a cache file, reads them back, and damages the file in between to
 * see that it is then refused. The fixture gives each test an empty folder and two small pictures
 * with known pixels. A load has to succeed only when the key, the kind of content and the bytes
 * all match what was saved; otherwise the result is empty. The last tests cover where the cache
 * folder lies and the key that identifies the program.
 */
#include "engine/cache/CacheFile.h"
#include "engine/cache/PictureCache.h"
#include "engine/cache/SoundCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/support/EnvOverride.h"

namespace {

using engine::CacheFile;
using engine::PictureCache;
namespace fs = std::filesystem;

// The pixel bytes go up in steps of 7 from the seed and wrap at 256, so neighbouring bytes differ
// and pictures with different seeds do not look alike.
PictureCache::Picture picture(std::string name, int w, int h, std::uint8_t seed) {
  PictureCache::Picture p{std::move(name), engine::Image(w, h), {0.25f, 0.75f}, 64.0f, 3};
  for (std::size_t i = 0; i < p.image.rgba.size(); ++i)
    p.image.rgba[i] = static_cast<std::uint8_t>(seed + i * 7);
  return p;
}

std::vector<std::uint8_t> bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The stream buffer iterator hands over raw bytes; a formatted read would skip those that look
  // like white space.
  return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before a test reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

class CacheFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("decant-cache-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name. The folder is not made
    // again here, so a save has to create both it and the nested one.
    fs::remove_all(dir_);
    file_ = dir_ / "nested" / "art.cache";
    pictures_ = {picture("bottle", 3, 5, 1), picture("panel", 7, 2, 90)};
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path file_;
  std::vector<PictureCache::Picture> pictures_;
};

TEST_F(CacheFileTest, GivesBackExactlyWhatWasSavedUnderItsKey) {
  ASSERT_TRUE(PictureCache::save(file_, "key-1", pictures_));
  const auto loaded = PictureCache::index(file_, "key-1");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->size(), pictures_.size());
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const auto& a = pictures_[i];
    const auto& b = (*loaded)[i];
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.width, a.image.width);
    EXPECT_EQ(b.height, a.image.height);
    EXPECT_EQ(b.pixels().rgba, a.image.rgba);
    EXPECT_EQ(b.pivot, a.pivot);
    EXPECT_EQ(b.pixels_per_unit, a.pixels_per_unit);
    EXPECT_EQ(b.slice, a.slice);
  }
  // Saving again replaces the file whole and leaves no temporary beside it; pictures not
  // read yet still come from the file they were found in.
  ASSERT_TRUE(PictureCache::save(file_, "key-2", {picture("bottle", 3, 5, 200)}));
  EXPECT_EQ(PictureCache::index(file_, "key-2")->size(), 1u);
  // The first index must still give the pixels made with seed 1, although a picture of the same
  // name made with seed 200 now lies at that path.
  EXPECT_EQ((*loaded)[0].pixels().rgba, pictures_[0].image.rgba);
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()),
            1);
}

TEST_F(CacheFileTest, KeepsASoundSampleForSample) {
  // Three stereo frames, with the lowest and highest 16-bit values among them.
  engine::SoundSamples sound{22050, 2, {1, -2, 300, -32768, 32767, 0}};
  ASSERT_TRUE(engine::SoundCache::save(file_, "key-1", sound));
  const auto loaded = engine::SoundCache::load(file_, "key-1");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rate, 22050);
  EXPECT_EQ(loaded->channels, 2);
  EXPECT_EQ(loaded->samples, sound.samples);
  // A picture file is not a sound, nor the other way round.
  EXPECT_FALSE(PictureCache::index(file_, "key-1"));
  // The same path and key are used for both kinds, so only the kind of content can be the reason
  // for refusing.
  ASSERT_TRUE(PictureCache::save(file_, "key-1", pictures_));
  EXPECT_FALSE(engine::SoundCache::load(file_, "key-1"));
}

TEST_F(CacheFileTest, AStaleOrDamagedFileIsNeverTrusted) {
  ASSERT_TRUE(PictureCache::save(file_, "key-1", pictures_));
  const std::vector<std::uint8_t> good = bytes_of(file_);
  // The last four bytes are taken to be the checksum, and three more back lands in the pixels
  // before it. In a file of 100 bytes this is index 93, with the checksum at 96 to 99.
  const std::size_t pixel = good.size() - 4 - 3;  // inside the last picture's pixels
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* key;
  };
  // The first case leaves the bytes alone and asks with a different key. The cut to 3 bytes leaves
  // less than a whole checksum. The added bytes go in before the last four, so the old checksum
  // still stands at the end, where a reader would look for it.
  const Case cases[] = {
      {"another program's key", [](auto&) {}, "key-2"},
      {"one pixel changed", [&](auto& b) { b[pixel] ^= 1; }, "key-1"},
      {"the checksum changed", [](auto& b) { b.back() ^= 0x80; }, "key-1"},
      {"cut short", [](auto& b) { b.resize(b.size() / 2); }, "key-1"},
      {"cut to a few bytes", [](auto& b) { b.resize(3); }, "key-1"},
      {"empty", [](auto& b) { b.clear(); }, "key-1"},
      {"another kind of file", [](auto& b) { b[0] = 'X'; }, "key-1"},
      {"bytes added", [](auto& b) { b.insert(b.end() - 4, 9, 0); }, "key-1"},
  };
  for (const Case& c : cases) {
    // Each case spoils a new copy, so the damage does not add up and a failure points to one
    // cause.
    std::vector<std::uint8_t> bytes = good;
    c.spoil(bytes);
    write(file_, bytes);
    EXPECT_FALSE(PictureCache::index(file_, c.key)) << c.what;
  }
  fs::remove(file_);
  EXPECT_FALSE(PictureCache::index(file_, "key-1")) << "no file";
}

TEST_F(CacheFileTest, ASaveThatCannotBeWrittenSaysSo) {
  fs::create_directories(dir_);
  // With a plain file in the way, the folder cannot be created and the save has to report that by
  // its result.
  write(dir_ / "nested", {1});  // a file where the folder should be
  EXPECT_FALSE(PictureCache::save(file_, "key-1", pictures_));
}

TEST(CacheFileDirectory, FollowsTheXdgRules) {
  {
    EnvOverride xdg("XDG_CACHE_HOME", "/tmp/decant-cache-home");
    EnvOverride home("HOME", "/home/player");
    EXPECT_EQ(CacheFile::directory(), fs::path("/tmp/decant-cache-home/decant"));
  }
  {
    EnvOverride relative("XDG_CACHE_HOME", "relative/cache");
    EnvOverride home("HOME", "/home/player");
    // A relative cache path is ignored and the folder under HOME is used instead. When neither
    // variable is set, as below, there is no folder at all.
    EXPECT_EQ(CacheFile::directory(), fs::path("/home/player/.cache/decant"));
  }
  EnvOverride none("XDG_CACHE_HOME", nullptr);
  EnvOverride no_home("HOME", nullptr);
  EXPECT_FALSE(CacheFile::directory());
}

TEST(CacheFileKey, NamesThisBuildOfTheProgram) {
  const std::string key = CacheFile::program_key();
#if defined(__linux__)
  // On Linux the key must exist and consist of lower-case hex digits. On other platforms it may be
  // empty, but two calls still have to agree.
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
#endif
  EXPECT_EQ(CacheFile::program_key(), key);
}

}  // namespace
