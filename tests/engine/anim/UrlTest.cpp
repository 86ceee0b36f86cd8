/*
 * Sends addresses through the headless opener and checks which ones it records as opened and what
 * the log says about the others. The opener is fetched from the world by its general type, so the
 * first test casts it down to reach the recorded list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/url/HeadlessUrlOpener.h"
#include "platform/World.h"
#include "tests/support/LogWatcher.h"

using namespace engine;
using testing_support::LogWatcher;

TEST(Urls, OnlyWellFormedHttpsAddressesAreOpenedAndTheRestAreRefusedWithALine) {
  World world;
  auto* opener = dynamic_cast<HeadlessUrlOpener*>(&UrlOpener::of(world));
  ASSERT_NE(opener, nullptr);
  LogWatcher log;

  const std::vector<std::string> accepted = {"https://store.example/app?id=decant",
                                             "HTTPS://store.example/dev", "https://a.example"};
  const std::vector<std::string> refused = {"http://store.example/app",
                                            "file:///etc/passwd",
                                            "javascript:alert(1)",
                                            "",
                                            "https://",
                                            "https:///etc/passwd",
                                            "https://store.example/a b",
                                            "https://a.example\nfake",
                                            "store.example/app",
                                            " https://store.example"};
  for (const auto& a : accepted) opener->open(a);
  for (const auto& r : refused) {
    // Clearing before each address makes the count of one belong to this address alone, not to
    // those refused earlier.
    log.clear();
    opener->open(r);
    EXPECT_EQ(log.errors().size(), 1u) << r;
    EXPECT_TRUE(log.saw("only https:// addresses are opened")) << r;
  }
  // The whole list is compared in order, so a refused address that slipped through would fail
  // here, and the upper-case scheme has to be recorded as it was given.
  EXPECT_EQ(opener->opened(), accepted);
}

TEST(Urls, ARefusedAddressCannotForgeLogLines) {
  World world;
  LogWatcher log;
  log.expect_error("Refused to open");
  UrlOpener::of(world).open("file:///x\nDecant started");
  // The address holds a line break followed by text that looks like a log line of its own; it has
  // to stay inside the single refusal.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos);
}
