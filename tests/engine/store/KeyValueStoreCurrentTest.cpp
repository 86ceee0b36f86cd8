/*
 * Exercises the slot that holds the current store: current() must work while nothing is installed,
 * and install() must return the store it replaces, or null when that was only the fallback.
 */
#include <gtest/gtest.h>

#include "engine/store/MemoryStore.h"

namespace {

using engine::KeyValueStore;

TEST(KeyValueStoreCurrent, WorksBeforeAnythingIsInstalledAndInstallHandsBackTheOld) {
  ASSERT_EQ(KeyValueStore::install(nullptr), nullptr);
  KeyValueStore::current().set_int("Coins", 5);
  EXPECT_EQ(KeyValueStore::current().get_int("Coins"), 5);

  auto first = std::make_unique<engine::MemoryStore>();
  KeyValueStore* first_raw = first.get();
  // The fallback is not handed back: the installer restores what it found.
  EXPECT_EQ(KeyValueStore::install(std::move(first)), nullptr);
  EXPECT_EQ(&KeyValueStore::current(), first_raw);
  EXPECT_FALSE(KeyValueStore::current().has_key("Coins"));

  auto second = std::make_unique<engine::MemoryStore>();
  auto previous = KeyValueStore::install(std::move(second));
  EXPECT_EQ(previous.get(), first_raw);
  KeyValueStore::install(std::move(previous));
  EXPECT_EQ(&KeyValueStore::current(), first_raw);

  KeyValueStore::current().set_int("Coins", 6);
  // The fallback took Coins = 5 at the start, so this also shows that it comes back empty instead
  // of keeping its earlier values.
  KeyValueStore::install(nullptr);
  EXPECT_FALSE(KeyValueStore::current().has_key("Coins"));
}

}  // namespace
