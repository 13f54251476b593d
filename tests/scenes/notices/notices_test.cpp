/*
 * Parses a news reply with mistyped fields: an id or start that is no numeric text becomes 0, a
 * readed of 2 does not count as read, and a category the reader does not know, or "news" itself,
 * falls under Other.
 */
#include <gtest/gtest.h>

#include "scenes/notices/news/news.h"

namespace meridian {
namespace {

TEST(News, ReadsNumbersOnlyFromTextsAndUnknownCategoriesAsOther) {
  const News news(Json::Parse(R"({"data": {"posts": [
      {"id": "123", "category": "eve", "started_at": "77", "readed": 1},
      {"id": "abc", "category": "imp", "started_at": 77, "readed": 2},
      {"id": 5, "category": "news"}]}})")
                      .Members());
  std::vector<std::tuple<int64_t, NewsCategory, int64_t, bool>> read;
  for (const auto& post : news.posts)
    read.emplace_back(post.ID, post.Category, post.Start, post.Readed);
  EXPECT_EQ(read, decltype(read)({{123, NewsCategory::Event, 77, true},
                                  {0, NewsCategory::Important, 0, false},
                                  {0, NewsCategory::Other, 0, false}}));
}

}  // namespace
}  // namespace meridian
