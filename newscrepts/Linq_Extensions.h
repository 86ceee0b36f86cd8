#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "platform/Random.h"

namespace linq_detail {

// A holder that may hold nothing: a pointer, a smart pointer, an optional. The helpers accept
// one wherever they take a sequence, list or dictionary, so an absent one fails loudly.
template <class P>
concept Nullable = !std::ranges::range<P> && requires(const P& p) {
  *p;
  static_cast<bool>(p);
};

// What `source` stands for: itself, or what it points to; nothing there is a missing-value
// error naming `what`.
template <class S>
decltype(auto) present(S&& source, const char* what) {
  if constexpr (Nullable<std::remove_cvref_t<S>>) {
    if (!source) throw engine::MissingValue(std::string(what) + " is absent");
    // A temporary optional hands its content on as a temporary too, so it can be kept.
    return *std::forward<S>(source);
  } else {
    return std::forward<S>(source);
  }
}

template <class S>
using target_t = std::remove_cvref_t<decltype(present(std::declval<S&>(), ""))>;
template <class S>
using element_t = std::ranges::range_value_t<target_t<S>>;

// A sequence, or a holder of one.
template <class S>
concept Source = std::ranges::input_range<target_t<S>>;

template <std::ranges::input_range R>
std::vector<std::ranges::range_value_t<R>> to_list(R&& range) {
  std::vector<std::ranges::range_value_t<R>> list;
  if constexpr (std::ranges::sized_range<R>) list.reserve(std::ranges::size(range));
  for (auto&& item : range) list.push_back(item);
  return list;
}

// Weights 1, f, f*f, ... for `n` elements, multiplied in floats; a single 1 when `n` is 0.
std::vector<float> reduce_weights(std::size_t n, float factor);
// The weights summed in double precision, as a float.
float total_weight(std::span<const float> weights);
// The first index at which taking the weights in order off `r` leaves it at zero or below;
// none if rounding leaves something over.
std::optional<std::size_t> weighted_index(std::span<const float> weights, float r);

}  // namespace linq_detail

// Generic helpers on sequences, lists and dictionaries. A sequence is any input range; each
// argument may also be a pointer, smart pointer or optional holding one, and an absent one is
// a missing-value error. The default value is a value-initialised element: zero, empty, null.
class Linq_Extensions {
 public:
  template <std::ranges::view V>
  class RandomDraws;

  // A random element of `enumerable`, its position stored in `index1` when given; an empty
  // sequence is an index-out-of-range error.
  // `index1` is a pointer, not a reference, so that GetRandom(list, n) with an int variable
  // plainly means the count overload below.
  template <linq_detail::Source Seq>
  static linq_detail::element_t<Seq> GetRandom(const Seq& enumerable, int* index1 = nullptr) {
    const auto& source = linq_detail::present(enumerable, "the sequence");
    using Range = std::remove_cvref_t<decltype(source)>;
    if constexpr (std::ranges::random_access_range<const Range> &&
                  std::ranges::sized_range<const Range>) {
      return pick(source, index1);
    } else {
      return pick(linq_detail::to_list(source), index1);
    }
  }

  // `count1` elements at distinct positions of `enumerable`, in random order, drawn afresh on
  // every walk. Nothing is read until the walk starts, and a sequence shorter than `count1`
  // fails then with an invalid-operation error. A named sequence is read where it stands, so it
  // must outlive the walks; a temporary one is kept inside the result.
  template <linq_detail::Source Seq>
  static auto GetRandom(Seq&& enumerable, int count1) {
    auto&& source = linq_detail::present(std::forward<Seq>(enumerable), "the sequence");
    auto view = std::views::all(std::forward<decltype(source)>(source));
    return RandomDraws<decltype(view)>(std::move(view), count1);
  }

  // A random element, or the default value when `enumerable` is empty.
  template <linq_detail::Source Seq>
  static linq_detail::element_t<Seq> _GetRandomOrDefault(const Seq& enumerable) {
    const auto list = linq_detail::to_list(linq_detail::present(enumerable, "the sequence"));
    if (list.empty()) return {};
    return pick(list, nullptr);
  }

  // A random element where each weighs `factor1` times the one before it: below 1 favours
  // the first elements, above 1 the last. An empty sequence is an index-out-of-range error.
  template <linq_detail::Source Seq>
  static linq_detail::element_t<Seq> _GetRandomWithReduceFactor(const Seq& enumerable,
                                                                float factor1) {
    const auto list = linq_detail::to_list(linq_detail::present(enumerable, "the sequence"));
    const std::vector<float> weights = linq_detail::reduce_weights(list.size(), factor1);
    const float r = engine::Random::range(0.0f, linq_detail::total_weight(weights));
    const auto index = linq_detail::weighted_index(weights, r);
    if (index && *index < list.size()) return list[*index];
    // Rounding can leave a sliver over after the last weight; an empty list fails here.
    return pick(list, nullptr);
  }

  // Takes the element at `index1` out of `list1` and returns it; an index outside the list
  // returns the default value and leaves the list alone.
  template <class List>
  static linq_detail::element_t<List> _GetAndRemove(List&& list1, int index1) {
    auto& list = linq_detail::present(list1, "the list");
    if (index1 < 0 || index1 >= std::ssize(list)) return {};
    auto item = std::move(list[index1]);
    list.erase(list.begin() + index1);
    return item;
  }

  // Takes the first element equal to `item1` out of `list1` and returns it, or returns the
  // default value when there is none. For a list of int an int argument is always an index.
  template <class List>
  requires(!std::same_as<linq_detail::element_t<List>, int>) static linq_detail::element_t<
      List> _GetAndRemove(List&& list1,
                          const std::type_identity_t<linq_detail::element_t<List>>& item1) {
    auto& list = linq_detail::present(list1, "the list");
    const auto found = std::ranges::find(list, item1);
    return _GetAndRemove(list, found == list.end() ? -1 : static_cast<int>(found - list.begin()));
  }

  // Sets the value of `key1` in `dict`, adding the pair if the key is new.
  template <class Dict>
  static void _AddOrUpdate(Dict&& dict, const typename linq_detail::target_t<Dict>::key_type& key1,
                           const typename linq_detail::target_t<Dict>::mapped_type& val1) {
    linq_detail::present(dict, "the dictionary").insert_or_assign(key1, val1);
  }

  // The value of `key` in `dict`, or the default value when the key is absent.
  template <class Dict>
  static typename linq_detail::target_t<Dict>::mapped_type _GetOrDefault(
      const Dict& dict, const typename linq_detail::target_t<Dict>::key_type& key) {
    const auto& map = linq_detail::present(dict, "the dictionary");
    const auto found = map.find(key);
    if (found == map.end()) return {};
    return found->second;
  }

  // Calls `action` with each element in order. Without an action the sequence is still walked
  // to its end, so a lazy one still does its work and raises its errors.
  template <linq_detail::Source Seq>
  static void _ForEach(
      const Seq& enumerable,
      const std::function<void(const std::type_identity_t<linq_detail::element_t<Seq>>&)>& action) {
    for (const auto& item : linq_detail::present(enumerable, "the sequence")) {
      if (action) action(item);
    }
  }

 private:
  template <class List>
  static std::ranges::range_value_t<List> pick(const List& list, int* index1) {
    const auto size = std::ranges::size(list);
    if (size == 0) throw engine::IndexOutOfRange("cannot pick an element of an empty sequence");
    const int i = engine::Random::range(0, static_cast<int>(size));
    if (index1) *index1 = i;
    return std::ranges::begin(list)[i];
  }
};

// The lazy result of GetRandom(enumerable, count1). Every walk copies the source and draws
// from that copy, taking out each element once the walk has moved past it.
template <std::ranges::view V>
class Linq_Extensions::RandomDraws {
 public:
  using value_type = std::ranges::range_value_t<V>;

  class iterator {
   public:
    using value_type = RandomDraws::value_type;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(std::vector<value_type> pool, int count) : pool_(std::move(pool)) {
      if (std::ssize(pool_) < count) throw engine::InvalidOperation();
      left_ = std::max(count, 0);
      draw();
    }

    const value_type& operator*() const { return pool_[pick_]; }
    iterator& operator++() {
      pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(pick_));
      --left_;
      draw();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.left_ == 0; }

   private:
    void draw() {
      if (left_ > 0)
        pick_ = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pool_.size())));
    }

    std::vector<value_type> pool_;
    int left_ = 0;
    std::size_t pick_ = 0;
  };

  RandomDraws(V source, int count) : source_(std::move(source)), count_(count) {}

  // Starts a walk: reads the source now and makes the first draw.
  iterator begin() const { return iterator(linq_detail::to_list(source_), count_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V source_;
  int count_;
};
