#pragma once

#include <string>
#include <vector>

#include "foundation/option.h"
#include "server/core/action.h"

// What spending a collect event's item earns, in the touch game and in a vote alike.
namespace meridian::server {

/// The bonuses that one use of the item earned, as its reply lists them.
struct CollectModal {
  JsonArray collectionBonuses;
  JsonArray bonuses;
  JsonArray touchBonuses;

  Json ToJson() const {
    return JsonObject{{"collection_bonus_list", collectionBonuses},
                      {"bonus_list", bonuses},
                      {"touch_bonus", touchBonuses}};
  }
};

/// The bonuses of the event, out of their one-member wrappers.
std::vector<JsonObject> Bonuses(const JsonObject& event);
/// Sends the presents of a bonus and gives its letters and stories, once for each `key`. False
/// when they were given before.
bool GrantOnce(Call& call, const JsonObject& event, const std::string& key,
               const JsonObject& bonus);
/// The collection bonuses that using the items from `before` to `after` reached, granted.
void EarnCollectionBonuses(Call& call, const JsonObject& event, int64_t before, int64_t after,
                           CollectModal& modal);
/// The collection bonus that the next items used lead to.
Option<JsonObject> NextCollectionBonus(const JsonObject& event, int64_t used);

/// A collect event whose item is a vote ticket.
bool IsVote(const JsonObject& event);
/// "collect/item/use" and "collect/user/status" of a vote.
Json UseVotes(Call& call, const JsonObject& event);
Json DescribeVoteStatus(Call& call, const JsonObject& event);
/// "collect/ranking/list" of a vote: the players by the votes they gave in all.
Json ListTotalRanking(Call& call, const JsonObject& event);

}  // namespace meridian::server
