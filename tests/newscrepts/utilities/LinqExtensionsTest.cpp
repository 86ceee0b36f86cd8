/*
 * Checks random picks, removal, dictionary and for-each helpers over sequences given by reference,
 * by pointer, as temporaries or in an optional. Random tests seed the shared generator first, so a
 * pick can be replayed and compared with a known draw. A counted draw is lazy: creating it checks
 * only that a source is present, and each walk reads the source and draws anew. That split decides
 * when errors appear, so the tests use walk() to force the draw and error_of() to turn what was
 * thrown into a short kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Errors.h"
#include "newscrepts/Linq_Extensions.h"
#include "platform/Random.h"

using engine::Random;
using L = Linq_Extensions;

namespace {

// The kind of error `call` raised, as the engine logs it, or "none".
std::string error_of(const std::function<void()>& call) {
  // Keeps the text before the first colon. With no colon, find returns npos and substr keeps the
  // whole text. Only exceptions derived from std::exception are caught here; others pass through
  // to the test.
  try {
    call();
  } catch (const std::exception& e) {
    const std::string text = engine::describe_error(e);
    return text.substr(0, text.find(':'));
  }
  return "none";
}

// Each call starts a new range-for, hence a new begin(), which makes a lazy draw pick again.
template <class Seq>
std::vector<int> walk(const Seq& seq) {
  std::vector<int> out;
  for (int v : seq) out.push_back(v);
  return out;
}

}  // namespace

TEST(LinqGetRandom, IndexNamesThePickedElementOnAnyKindOfSequence) {
  const std::vector<std::string> texts{"Great!", "Awesome!", "Brilliant!", "Superb!"};
  const std::list<std::string> linked(texts.begin(), texts.end());
  std::set<int> seen;
  for (std::uint64_t seed = 0; seed < 64; ++seed) {
    Random::seed(seed);
    // Starts outside the valid range, so a pick that failed to write the index is caught by the
    // check below.
    int index = -1;
    const std::string picked = L::GetRandom(texts, &index);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 4);
    EXPECT_EQ(picked, texts[index]);
    seen.insert(index);

    // A sequence without indexing is copied first; the same seed must give the same pick.
    Random::seed(seed);
    EXPECT_EQ(L::GetRandom(linked), picked);
  }
  // All four positions must turn up within the 64 seeds, which rules out a pick that favours a
  // fixed place.
  EXPECT_EQ(seen.size(), 4u);
}

TEST(LinqGetRandom, DrawsAreDistinctByPositionAndEveryWalkDrawsAgain) {
  Random::seed(11);
  const std::vector<int> four{1, 2, 3, 4};
  const int count = 4;  // a variable, as callers pass one, must still mean a count
  const auto draws = L::GetRandom(four, count);
  std::set<std::vector<int>> orders;
  for (int pass = 0; pass < 12; ++pass) {
    std::vector<int> got = walk(draws);
    orders.insert(got);
    // Sorting drops the order, so equality with the source holds only if every element came
    // exactly once.
    std::ranges::sort(got);
    EXPECT_EQ(got, four);
  }
  // Were the order fixed when the draw is created, all twelve walks would agree and the set would
  // hold one entry.
  EXPECT_GT(orders.size(), 1u);

  // Distinct positions, not distinct values.
  EXPECT_EQ(walk(L::GetRandom(std::vector<int>{7, 7, 7}, 2)), (std::vector<int>{7, 7}));

  // A count below the size hands out that many, none twice.
  std::vector<int> two = walk(L::GetRandom(std::vector<int>{1, 2, 3, 4, 5}, 2));
  ASSERT_EQ(two.size(), 2u);
  // The source values all differ, so unequal values here mean unequal positions.
  EXPECT_NE(two[0], two[1]);
}

TEST(LinqGetRandom, CountedDrawReadsTheSourceOnlyWhenWalked) {
  std::vector<int> source{1};
  const auto draws = L::GetRandom(source, 2);  // too few now, and no error yet
  // The draw refers to the named vector rather than to a copy, so this later element counts. For
  // the same reason the vector must outlive the draw.
  source.push_back(2);
  std::vector<int> got = walk(draws);
  std::ranges::sort(got);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));

  // The same draw object now asks for two elements of an empty source, and the error comes from
  // the walk, not from the earlier call.
  source.clear();
  EXPECT_EQ(error_of([&] { walk(draws); }), "invalid operation");
}

TEST(LinqGetRandom, CountedDrawKeepsATemporarySourceAlive) {
  // The temporary vector is gone after this statement, so the draw has to own its elements; a
  // reference would dangle by the time to_list reads it.
  auto draws = L::GetRandom(std::vector<std::string>{"a", "b", "c"}, 3);
  std::vector<std::string> got = linq_detail::to_list(draws);
  std::ranges::sort(got);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c"}));

  auto from_optional = L::GetRandom(std::optional<std::vector<int>>(std::vector<int>{5}), 1);
  EXPECT_EQ(walk(from_optional), (std::vector<int>{5}));
}

TEST(LinqReduceFactor, WeightsDecayByTheFactorAndTheWalkStopsAtZeroOrBelow) {
  EXPECT_EQ(linq_detail::reduce_weights(3, 0.5f), (std::vector<float>{1, 0.5f, 0.25f}));
  EXPECT_EQ(linq_detail::reduce_weights(3, 2.0f), (std::vector<float>{1, 2, 4}));
  // The leading weight 1 is present even for a count of 0.
  EXPECT_EQ(linq_detail::reduce_weights(0, 0.5f), (std::vector<float>{1}));
  EXPECT_FLOAT_EQ(linq_detail::total_weight(linq_detail::reduce_weights(3, 0.5f)), 1.75f);

  // The walk takes weights off r until nothing is left. For r = 1.2, taking 1 leaves 0.2 and
  // taking 0.5 gives -0.3, so index 1. At r = 1.5 the rest is exactly 0 at index 1, so a boundary
  // belongs to the earlier element. For 1.8, 0.05 remains after all three and there is no index.
  const std::vector<float> weights{1, 0.5f, 0.25f};
  const struct {
    float r;
    std::optional<std::size_t> index;
  } cases[] = {
      {0.0f, 0}, {1.0f, 0}, {1.2f, 1}, {1.5f, 1}, {1.6f, 2}, {1.75f, 2}, {1.8f, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(linq_detail::weighted_index(weights, c.r), c.index) << "r = " << c.r;
  }
}

TEST(LinqReduceFactor, SeededPickFollowsTheDrawnWeight) {
  const std::vector<char> items{'a', 'b', 'c'};
  std::set<char> seen;
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    // The pick makes exactly one draw in [0, 1.75]; replaying the seed shows which.
    Random::seed(seed);
    const float r = Random::range(0.0f, 1.75f);
    // The limits are the running sums of the weights 1, 0.5 and 0.25, each including its upper
    // edge.
    const char expected = r <= 1.0f ? 'a' : r <= 1.5f ? 'b' : 'c';
    // Reading r used up the first draw, so the generator is set back for the pick to get the same
    // number.
    Random::seed(seed);
    const char got = L::_GetRandomWithReduceFactor(items, 0.5f);
    ASSERT_EQ(got, expected) << "seed " << seed << ", r = " << r;
    seen.insert(got);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(LinqReduceFactor, FactorAboveOneFavoursTheLastElements) {
  Random::seed(3);
  const std::list<int> items{0, 1, 2};
  int counts[3] = {};
  // Elements equal their positions, so a pick can index the counters directly. Factor 3 gives
  // weights 1, 3 and 9 out of 13, or roughly 231, 692 and 2077 of the 3000 picks.
  for (int i = 0; i < 3000; ++i) ++counts[L::_GetRandomWithReduceFactor(items, 3.0f)];
  EXPECT_LT(counts[0], counts[1]);
  EXPECT_LT(counts[1], counts[2]);
}

TEST(LinqErrors, EmptyAndAbsentSources) {
  const std::vector<int> empty;
  // Absent sources are null pointers, a different error from empty ones. Even the lazy counted
  // draw reports a null source at the call, without a walk, while too few elements are reported
  // only when walked. Counts of 0 and below ask for nothing, so they succeed on an empty source.
  const std::vector<int>* none = nullptr;
  std::vector<int>* no_list = nullptr;
  std::map<int, int>* no_dict = nullptr;
  int index = 0;
  const struct {
    const char* name;
    std::function<void()> call;
    const char* error;
  } cases[] = {
      {"GetRandom of empty", [&] { L::GetRandom(empty); }, "index out of range"},
      {"GetRandom with index of empty", [&] { L::GetRandom(empty, &index); }, "index out of range"},
      {"reduce factor of empty", [&] { L::_GetRandomWithReduceFactor(empty, 0.5f); },
       "index out of range"},
      {"counted draw of empty, not walked", [&] { L::GetRandom(empty, 1); }, "none"},
      {"counted draw of empty, walked", [&] { walk(L::GetRandom(empty, 1)); }, "invalid operation"},
      {"counted draw of 0 from empty", [&] { EXPECT_TRUE(walk(L::GetRandom(empty, 0)).empty()); },
       "none"},
      {"counted draw of -3", [&] { EXPECT_TRUE(walk(L::GetRandom(empty, -3)).empty()); }, "none"},
      {"or-default of empty", [&] { EXPECT_EQ(L::_GetRandomOrDefault(empty), 0); }, "none"},
      {"GetRandom of absent", [&] { L::GetRandom(none); }, "missing value"},
      {"counted draw of absent", [&] { L::GetRandom(none, 1); }, "missing value"},
      {"or-default of absent", [&] { L::_GetRandomOrDefault(none); }, "missing value"},
      {"reduce factor of absent", [&] { L::_GetRandomWithReduceFactor(none, 1.0f); },
       "missing value"},
      {"for-each of absent", [&] { L::_ForEach(none, nullptr); }, "missing value"},
      {"empty optional", [&] { L::GetRandom(std::optional<std::vector<int>>{}); }, "missing value"},
      {"remove from absent list", [&] { L::_GetAndRemove(no_list, 0); }, "missing value"},
      {"update absent dictionary", [&] { L::_AddOrUpdate(no_dict, 1, 2); }, "missing value"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.error) << c.name;
}

TEST(LinqGetAndRemove, TakesOutOnlyWhatIsThere) {
  const std::vector<std::string> start{"red", "blue", "red", "green"};
  // Each entry gives the returned value and what must remain. A miss returns the element type's
  // default, here an empty string, and leaves the list as it was. Removal by item takes only the
  // first match, so the second "red" stays.
  const struct {
    const char* name;
    std::function<std::string(std::vector<std::string>&)> take;
    std::string result;
    std::vector<std::string> left;
  } cases[] = {
      {"index 1", [](auto& l) { return L::_GetAndRemove(l, 1); }, "blue", {"red", "red", "green"}},
      {"last index",
       [](auto& l) { return L::_GetAndRemove(l, 3); },
       "green",
       {"red", "blue", "red"}},
      {"index -1", [](auto& l) { return L::_GetAndRemove(l, -1); }, "", start},
      {"index past the end", [](auto& l) { return L::_GetAndRemove(l, 4); }, "", start},
      {"first equal item",
       [](auto& l) { return L::_GetAndRemove(l, std::string("red")); },
       "red",
       {"blue", "red", "green"}},
      {"item not there", [](auto& l) { return L::_GetAndRemove(l, std::string("pink")); }, "",
       start},
      {"through a pointer",
       [](auto& l) { return L::_GetAndRemove(&l, 0); },
       "red",
       {"blue", "red", "green"}},
  };
  for (const auto& c : cases) {
    // Taking changes the list, so each case needs its own copy.
    std::vector<std::string> list = start;
    EXPECT_EQ(c.take(list), c.result) << c.name;
    EXPECT_EQ(list, c.left) << c.name;
  }

  // An int argument on a list of int is an index, never an item.
  std::vector<int> numbers{30, 10, 20};
  EXPECT_EQ(L::_GetAndRemove(numbers, 2), 20);
  EXPECT_EQ(numbers, (std::vector<int>{30, 10}));
  // 30 is in the list, but as an index it lies past the end, so the result is int's default 0 and
  // nothing is removed.
  EXPECT_EQ(L::_GetAndRemove(numbers, 30), 0);
  EXPECT_EQ(numbers, (std::vector<int>{30, 10}));

  // The default of a pointer-like element is the absent one.
  std::vector<std::shared_ptr<int>> holders{std::make_shared<int>(1)};
  EXPECT_EQ(L::_GetAndRemove(holders, 5), nullptr);
  EXPECT_EQ(holders.size(), 1u);
}

TEST(LinqDictionary, AddOrUpdateKeepsOnePairAndGetOrDefaultFallsBack) {
  std::map<std::string, int> map;
  L::_AddOrUpdate(map, "Easy_Level_Complete", 3);
  L::_AddOrUpdate(map, "Easy_Level_Complete", 7);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map["Easy_Level_Complete"], 7);
  EXPECT_EQ(L::_GetOrDefault(map, "Easy_Level_Complete"), 7);
  // The fallback is the default of the value type: 0 for int here, an empty string for the map of
  // names below.
  EXPECT_EQ(L::_GetOrDefault(map, "Hard_Level_Complete"), 0);
  EXPECT_EQ(map.size(), 1u) << "a lookup must not add the key";

  std::unordered_map<int, std::string> names;
  // The dictionary may also be passed by pointer; the second write to key 1 replaces "one" with
  // "uno".
  L::_AddOrUpdate(&names, 1, "one");
  L::_AddOrUpdate(&names, 1, "uno");
  L::_AddOrUpdate(&names, 2, "two");
  EXPECT_EQ(names, (std::unordered_map<int, std::string>{{1, "uno"}, {2, "two"}}));
  EXPECT_EQ(L::_GetOrDefault(names, 3), "");
}

TEST(LinqForEach, WalksInOrderAndStillWalksWithoutAnAction) {
  std::vector<int> seen;
  L::_ForEach(std::list<int>{3, 1, 2}, [&](const int& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

  // The lazy draw fails only when walked, so its error shows the walk happened.
  const std::vector<int> one{1};
  EXPECT_EQ(error_of([&] { L::_ForEach(L::GetRandom(one, 2), nullptr); }), "invalid operation");
  // One element is enough for this draw, so the walk finishes and the empty action causes no error
  // of its own.
  EXPECT_EQ(error_of([&] { L::_ForEach(L::GetRandom(one, 1), {}); }), "none");
}
