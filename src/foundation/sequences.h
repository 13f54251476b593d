#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "foundation/option.h"

// Wherever these take a function, a pointer to a member works too.
namespace meridian {

template <typename Sequence>
using ElementOf = std::decay_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template <typename Sequence, typename Predicate>
Option<ElementOf<Sequence>> FirstOption(const Sequence& sequence, Predicate predicate) {
  for (const auto& element : sequence) {
    if (std::invoke(predicate, element)) return element;
  }
  return {};
}

template <typename Sequence>
Option<ElementOf<Sequence>> FirstOption(const Sequence& sequence) {
  return FirstOption(sequence, [](const auto&) { return true; });
}

/// The first record whose `field` equals `value`, or null. It lives as long as the list.
template <typename T, typename Field, typename Value>
const T* FindBy(const std::vector<T>& records, Field field, const Value& value) {
  for (const T& record : records) {
    if (std::invoke(field, record) == value) return &record;
  }
  return nullptr;
}

/// Every record whose `field` equals `value`.
template <typename T, typename Field, typename Value>
std::vector<T> FindAllBy(const std::vector<T>& records, Field field, const Value& value) {
  std::vector<T> found;
  for (const T& record : records) {
    if (std::invoke(field, record) == value) found.push_back(record);
  }
  return found;
}

/// The contents of the non-empty options that `map` gives, in order.
template <typename Sequence, typename Map>
auto SelectSome(const Sequence& sequence, Map map) {
  using Result = std::decay_t<std::invoke_result_t<Map&, const ElementOf<Sequence>&>>;
  std::vector<typename Result::value_type> contents;
  for (const auto& element : sequence) {
    if (Result mapped = std::invoke(map, element)) contents.push_back(std::move(*mapped));
  }
  return contents;
}

/// The same, but nothing at all when one of the options is empty.
template <typename Sequence, typename Map>
auto SelectAll(const Sequence& sequence, Map map) {
  auto contents = SelectSome(sequence, map);
  const bool isWhole = contents.size() == std::size(sequence);
  return isWhole ? Some(std::move(contents)) : Empty<decltype(contents)>();
}

template <typename Sequence>
auto Compact(const Sequence& options) {
  return SelectSome(options, std::identity());
}

template <typename T1, typename T2>
struct Tuple2 {
  T1 _1;
  T2 _2;

  bool operator==(const Tuple2&) const = default;
};

/// Pairs by position, ending with the shorter sequence.
template <typename First, typename Second>
auto Zip(const First& t1s, const Second& t2s) {
  std::vector<Tuple2<ElementOf<First>, ElementOf<Second>>> pairs;
  auto second = std::begin(t2s);
  for (const auto& first : t1s) {
    if (second == std::end(t2s)) break;
    pairs.push_back({first, *second++});
  }
  return pairs;
}

namespace detail {

template <typename Sequence, typename Evaluator, typename Compare>
Option<ElementOf<Sequence>> BestBy(const Sequence& sequence, Evaluator evaluator, Compare wins) {
  Option<ElementOf<Sequence>> best;
  std::decay_t<std::invoke_result_t<Evaluator&, const ElementOf<Sequence>&>> bestKey{};
  for (const auto& element : sequence) {
    const auto key = std::invoke(evaluator, element);
    if (best && !wins(key, bestKey)) continue;
    best = element;
    bestKey = key;
  }
  return best;
}

}  // namespace detail

/// Of elements with equal keys the last one wins, here and in MinBy.
template <typename Sequence, typename Evaluator>
Option<ElementOf<Sequence>> MaxBy(const Sequence& sequence, Evaluator evaluator) {
  return detail::BestBy(sequence, evaluator, std::greater_equal());
}

template <typename Sequence, typename Evaluator>
Option<ElementOf<Sequence>> MinBy(const Sequence& sequence, Evaluator evaluator) {
  return detail::BestBy(sequence, evaluator, std::less_equal());
}

/// Consecutive groups, of which the last may be shorter. A size below 1 counts
/// as 1.
template <typename T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
  std::vector<std::vector<T>> chunks;
  for (const T& element : source) {
    if (chunks.empty() || std::ssize(chunks.back()) >= chunkSize) chunks.emplace_back();
    chunks.back().push_back(element);
  }
  return chunks;
}

}  // namespace meridian
