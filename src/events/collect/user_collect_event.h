#pragma once

#include "events/common/models/item_replies.h"
#include "events/common/models/ranking.h"

// The collect event's own replies. The rest are in item_replies.h.
namespace meridian::collect_event {

/// The reply of `CollectUserStatus`.
struct UserStatus : events::UserStatusBase {
  /// The player's progress on one route of the touch game.
  struct TouchRoute : events::Record {
    using Record::Record;

    std::string touch_route_cd = ReadText("touch_route_cd");
    std::string chara_cd = ReadText("chara_cd");
    int stage_no = ReadInt("stage_no");
    int touch_count = ReadInt("touch_count");
    bool clear_flg = ReadFlag("clear_flg");
  };

  using UserStatusBase::UserStatusBase;

  std::string DisplayRank() const;
  /// Null until a route has been chosen.
  const TouchRoute* GetCurrentRoute() const;
  bool IsRouteCleared(std::string_view routeCode) const;
  bool IsAllRouteCleared() const;

  /// The items used so far, which are the player's score.
  int total_collect_count = ReadInt("total_collect_count");
  int ranking = ReadInt("ranking");
  bool rankin_flg = ReadFlag("rankin_flg");
  std::string touch_select_route_cd = ReadText("touch_select_route_cd");
  /// In the current stage.
  int touch_remain_count = ReadInt("touch_remain_count");
  std::vector<TouchRoute> touch_route_list = ReadList<TouchRoute>("touch_route_list");
};

struct UserInfo : events::RankingRow {
  using RankingRow::RankingRow;

  int total_collect_count = ReadInt("total_collect_count");
};

/// The reply of `CollectRankingList`.
using RankingList = events::Ranking<UserInfo>;

}  // namespace meridian::collect_event
