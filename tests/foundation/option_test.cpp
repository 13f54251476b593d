/*
 * Covers the optional value type and the sequence helpers that build on it. An empty option skips
 * the functions passed to it, and reading it throws. The sequence tests fix the results for short,
 * empty and tied input.
 */
#include "foundation/option.h"

#include <gmock/gmock.h>

#include "foundation/sequences.h"

namespace meridian {
namespace {

using testing::ElementsAre;

Option<int> Half(int n) { return n % 2 == 0 ? Some(n / 2) : Empty<int>(); }

TEST(OptionTest, AnEmptyOptionCallsNothingAndThrowsWhenRead) {
  const Option<int> none;
  const auto never = [](int) -> bool { throw std::runtime_error("called"); };
  EXPECT_TRUE(none.All(never));
  // The function throws when called, so getting a result at all proves that it was not run. All is
  // true for an empty option, as there is nothing to contradict it.
  EXPECT_FALSE(none.Exists(never) || none.Filter(never) || none.Map(never));
  EXPECT_EQ(none.GetOrElse([] { return 4; }), 4);
  EXPECT_EQ(none.begin(), none.end());
  EXPECT_THAT([&] { return *none; },
              testing::ThrowsMessage<std::logic_error>("invoke Get with empty content"));
}

TEST(OptionTest, ChainsAndKeepsNullContents) {
  // 12 becomes 6 and then 3. Starting from 6, the second Half meets the odd 3 and gives an empty
  // option.
  EXPECT_EQ(Some(12).FlatMap(Half).FlatMap(Half).OrElse(Some(0)), 3);
  EXPECT_FALSE(Some(6).FlatMap(Half).FlatMap(Half));
  int* null = nullptr;
  // ExistsAll asks whether each option is filled, not whether its content is true. Some keeps a
  // null pointer as content, while Bind turns it into an empty option.
  EXPECT_TRUE(ExistsAll(Some(null), Some(false)));
  EXPECT_FALSE(ExistsAll(Some(1), Bind(null)));
}

TEST(SequencesTest, SelectsGroupsAndPairs) {
  const std::vector numbers{1, 2, 3, 4, 5};
  EXPECT_THAT(SelectSome(numbers, Half), ElementsAre(1, 2));
  EXPECT_THAT(Compact(std::vector{Some(1), Empty<int>()}), ElementsAre(1));
  EXPECT_EQ(FirstOption(numbers, [](int n) { return n > 1; }), 2);
  EXPECT_FALSE(FirstOption(std::vector<int>()));
  EXPECT_THAT(ChunkBy(numbers, 3), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5)));
  using Pair = Tuple2<int, char>;
  // The pairs end with the shorter input.
  EXPECT_THAT(Zip(numbers, std::string("ab")), ElementsAre(Pair{1, 'a'}, Pair{2, 'b'}));
}

TEST(SequencesTest, TheLastOfEqualKeysWins) {
  using Row = Tuple2<int, char>;
  const std::vector<Row> rows{{7, 'a'}, {2, 'b'}, {7, 'c'}, {2, 'd'}, {3, 'e'}};
  EXPECT_EQ(MaxBy(rows, &Row::_1)->_2, 'c');
  EXPECT_EQ(MinBy(rows, &Row::_1)->_2, 'd');
}

}  // namespace
}  // namespace meridian
