#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/LogWatcher.h"

// The behaviour every store must share, run against each implementation.

namespace {

using engine::KeyValueStore;

struct MemoryKind {
  std::unique_ptr<KeyValueStore> make(const store_test::TempDir&) {
    return std::make_unique<engine::MemoryStore>();
  }
};

struct SqliteKind {
  std::unique_ptr<KeyValueStore> make(const store_test::TempDir& dir) {
    auto store = engine::SqliteStore::open(dir / "store.sqlite3");
    // A memory stand-in would pass every case here and hide a broken file store.
    EXPECT_NE(dynamic_cast<engine::SqliteStore*>(store.get()), nullptr);
    return store;
  }
};

template <class Kind>
class KeyValueStoreContract : public testing::Test {
 protected:
  store_test::TempDir dir_;
  testing_support::LogWatcher log_{false};
  std::unique_ptr<KeyValueStore> store_ = Kind().make(dir_);

  void TearDown() override { EXPECT_TRUE(log_.errors().empty()) << log_.errors().front(); }
};

using Kinds = testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(KeyValueStoreContract, Kinds);

TYPED_TEST(KeyValueStoreContract, AbsentKeysGiveTheFallback) {
  auto& s = *this->store_;
  EXPECT_FALSE(s.has_key("Coins"));
  EXPECT_EQ(s.get_int("Coins"), 0);
  EXPECT_EQ(s.get_int("_SoundEnable", 1), 1);
  EXPECT_EQ(s.get_string("name"), "");
  EXPECT_EQ(s.get_string("name", "none"), "none");
}

TYPED_TEST(KeyValueStoreContract, ValuesOverwriteAndKeepTheirExactRange) {
  auto& s = *this->store_;
  for (int v : {1, -1, 0, 2147483647, -2147483647 - 1}) {
    s.set_int("Easy_Level_Complete", v);
    EXPECT_EQ(s.get_int("Easy_Level_Complete", 99), v);
  }
  s.set_string("motto", "first");
  s.set_string("motto", "");
  EXPECT_TRUE(s.has_key("motto"));
  EXPECT_EQ(s.get_string("motto", "fallback"), "");
}

TYPED_TEST(KeyValueStoreContract, AKeyHoldsOneTypeAndTheOtherReadsAsFallback) {
  auto& s = *this->store_;
  // Text that looks like a number stays text, and a number never reads as text.
  s.set_string("k", "12");
  EXPECT_EQ(s.get_int("k", -5), -5);
  EXPECT_EQ(s.get_string("k"), "12");
  s.set_int("k", 7);
  EXPECT_EQ(s.get_string("k", "fb"), "fb");
  EXPECT_EQ(s.get_int("k"), 7);
  s.set_string("k", "back to text");
  EXPECT_EQ(s.get_int("k", -1), -1);
  EXPECT_EQ(s.get_string("k"), "back to text");
}

TYPED_TEST(KeyValueStoreContract, DeleteKeyAndDeleteAll) {
  auto& s = *this->store_;
  s.set_int("a", 1);
  s.set_string("b", "two");
  s.delete_key("a");
  s.delete_key("never there");
  EXPECT_FALSE(s.has_key("a"));
  EXPECT_EQ(s.get_int("a", 9), 9);
  EXPECT_TRUE(s.has_key("b"));
  s.delete_all();
  EXPECT_FALSE(s.has_key("b"));
  s.set_int("a", 3);  // the store still takes writes after being emptied
  EXPECT_EQ(s.get_int("a"), 3);
  s.checkpoint();
  EXPECT_EQ(s.get_int("a"), 3);
}

TYPED_TEST(KeyValueStoreContract, KeysAreDataNeverCode) {
  auto& s = *this->store_;
  const std::string keys[] = {
      "it's",
      "say \"hi\"",
      "x'); DROP TABLE entries; --",
      "' OR '1'='1",
      "%_*?",
      "",
      "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
      std::string("nul\0inside", 10),
      std::string(5000, 'k'),
  };
  int n = 0;
  for (const auto& key : keys) s.set_int(key, ++n);
  n = 0;
  for (const auto& key : keys) {
    EXPECT_TRUE(s.has_key(key)) << key;
    EXPECT_EQ(s.get_int(key), ++n) << key;
  }
  // The NUL really is part of the key, not its end.
  EXPECT_FALSE(s.has_key("nul"));
  s.set_string("' OR '1'='1", "x'); DELETE FROM entries; --");
  EXPECT_EQ(s.get_string("' OR '1'='1"), "x'); DELETE FROM entries; --");
  EXPECT_EQ(s.get_int("it's"), 1);
  s.delete_key("' OR '1'='1");
  EXPECT_TRUE(s.has_key("it's"));
}

TYPED_TEST(KeyValueStoreContract, StringsKeepEveryByte) {
  auto& s = *this->store_;
  const std::string value = std::string("a\0b\n\t\"'\xff", 8) + std::string(100000, 'z');
  s.set_string("blob-ish", value);
  EXPECT_EQ(s.get_string("blob-ish"), value);
}

TYPED_TEST(KeyValueStoreContract, AGroupOfWritesIsKeptWholeOrNotAtAll) {
  auto& s = *this->store_;
  s.set_int("Easy_Level_Complete", 2);
  EXPECT_TRUE(s.write_together([&s] {
    s.set_int("Easy_Level_Complete", 3);
    // Reads inside the group see what it has written so far.
    EXPECT_EQ(s.get_int("Easy_Level_Complete"), 3);
    s.set_string("name", "kept");
    // A nested group joins the outer one instead of keeping its own half early.
    s.write_together([&s] { s.set_int("inner", 1); });
  }));
  EXPECT_EQ(s.get_int("Easy_Level_Complete"), 3);
  EXPECT_EQ(s.get_string("name"), "kept");
  EXPECT_EQ(s.get_int("inner"), 1);

  EXPECT_THROW(s.write_together([&s] {
    s.set_int("Easy_Level_Complete", 9);
    s.write_together([&s] { s.delete_key("name"); });
    throw std::runtime_error("stopped half way");
  }),
               std::runtime_error);
  EXPECT_EQ(s.get_int("Easy_Level_Complete"), 3);
  EXPECT_EQ(s.get_string("name"), "kept");

  // After a dropped group the store writes as before, alone and in groups.
  s.set_int("Coins", 5);
  EXPECT_TRUE(s.write_together([&s] { s.set_int("Coins", 6); }));
  EXPECT_EQ(s.get_int("Coins"), 6);
}

}  // namespace
