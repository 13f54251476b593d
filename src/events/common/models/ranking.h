#pragma once

#include "events/common/kit.h"
#include "events/common/models/record.h"

namespace meridian::events {

/// The player's rank in words, or why there is none.
std::string DescribeRank(const Kit& kit, int ranking, bool isRanked, bool isTallied);

/// A player in a ranking. Each kind of ranking adds its score.
struct RankingRow : Record {
  using Record::Record;

  int rank = ReadInt("rank");
  std::string nickname = ReadText("nickname");
  std::string friend_search_code = ReadText("friend_search_code");
};

/// A ranking, as the server ordered it.
template <class Row>
struct Ranking : Record {
  using UserInfo = Row;

  /// Each row is built from its object and `extras`.
  template <class... Extras>
  explicit Ranking(JsonObject data, const Extras&... extras)
      : Record(std::move(data)),
        ranking_list(ReadList<Row>("ranking_list", extras...)),
        border_ranking_list(ReadList<Row>("border_ranking_list", extras...)) {}

  std::vector<Row> ranking_list;
  std::vector<Row> border_ranking_list;
};

}  // namespace meridian::events
