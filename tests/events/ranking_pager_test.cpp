#include "events/common/ranking_pager.h"

#include <gtest/gtest.h>

namespace meridian::events {
namespace {

std::vector<RankingPagerRow> Rows(int count) {
  std::vector<RankingPagerRow> rows;
  for (int rank = 1; rank <= count; ++rank) rows.push_back({rank, "", std::to_string(rank), {}});
  return rows;
}

TEST(RankingPagerTest, CutsTheRankingIntoPagesOfAHundredInOrder) {
  const struct {
    int rows;
    std::vector<size_t> pages;
  } kCases[] = {{0, {0}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
  for (const auto& each : kCases) {
    const auto pages = ChunkRanking(Rows(each.rows), RankingConfig::MaxNumPerPage);
    std::vector<size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, each.pages) << each.rows << " rows";
    if (each.rows > 100) {
      EXPECT_EQ(pages[1].front().rank, 101);
      EXPECT_EQ(pages[0].back().rank, 100);
    }
  }
}

}  // namespace
}  // namespace meridian::events
