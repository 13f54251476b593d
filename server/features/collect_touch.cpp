/*
 * Runs a collect event's touch game on two player tables: the progress in each event, and the
 * marks of bonuses already granted. SelectRoute picks the route that later touches go to. UseItems
 * takes the items, adds them to the "used" total, grants the collection bonuses that the total
 * reached, advances the route through Touch and only then saves the progress. The status, ranking
 * and early bonus actions read the same two tables. Using items, the status and the ranking are
 * handed to the vote functions when the event is a vote.
 */
#include <algorithm>

#include "server/core/prepared_player.h"
#include "server/core/presents.h"
#include "server/core/wallet.h"
#include "server/features/collect_rewards.h"
#include "server/features/events/collect_event.h"
#include "server/features/events/sample_events.h"
#include "server/features/story/keepsakes.h"

// The touch game of a collect event: routes of stages, each touch paid in the event's item, and
// the bonuses that spending earns, each granted once.
namespace meridian::server {
namespace {

// One entry for each event code: "used" is the items spent, "route" the chosen route, and "routes"
// holds for each route its stage_no, stage_touches, touch_count, clear_flg and chara_cd.
constexpr char kProgress[] = "collect_touch";
// Marks of the form event code, slash, key. The key is a bonus code, a collection bonus code with
// "@" and its count, or a route code with "_" and its stage number. Changing a form would let
// bonuses already given be earned again.
constexpr char kGranted[] = "collect_touch_rewards";
const Refusal kOver{"3101", "NotPeriodCollectEventError"};
constexpr char kUseText[] = "觸碰遊戲";

using Modal = CollectModal;

/// A price below one item would make touches free.
int64_t UnitCost(const JsonObject& event) {
  return std::max<int64_t>(1, event.GetAsInt("use_unit_count"));
}

// Gives a copy, so changes to it last only once WriteProgress has stored them.
JsonObject ReadProgress(const Call& call, const JsonObject& event) {
  return call.player.Get(kProgress).Members().GetAsDictionary(event.GetAsString("event_cd"));
}

// Replaces the event's whole entry: pass the complete object from ReadProgress, or the fields left
// out are lost.
void WriteProgress(Call& call, const JsonObject& event, JsonObject progress) {
  call.player.Table(kProgress).Set(event.GetAsString("event_cd"), std::move(progress));
}

Option<JsonObject> FindByCode(const std::vector<JsonObject>& rows, const std::string& key,
                              const std::string& code) {
  for (const JsonObject& row : rows) {
    if (row.GetAsString(key) == code) return row;
  }
  return {};
}

// Sorted by number, so that the next stage is simply the next element, even across gaps: after 1
// and 2 may come 5.
std::vector<JsonObject> Stages(const JsonObject& route) {
  std::vector<JsonObject> stages = route.GetAsArray("stage_list");
  std::ranges::stable_sort(stages, {},
                           [](const JsonObject& stage) { return stage.GetAsInt("stage_no"); });
  return stages;
}

// A stage takes one touch for each of its patterns.
int64_t RequiredTouches(const JsonObject& stage) {
  return static_cast<int64_t>(stage.GetAsArray<Json>("pattern_list").size());
}

}  // namespace

/// The bonuses of the event, out of their one-member wrappers.
std::vector<JsonObject> Bonuses(const JsonObject& event) {
  std::vector<JsonObject> bonuses;
  for (const JsonObject& wrapper : event.GetAsDictionary("bonus_list").GetAsArray("bonus")) {
    // Only the value of a wrapper's first member is used; an empty wrapper, or one whose value is
    // no object, is passed over.
    if (!wrapper.empty() && wrapper.begin()->value.IsObject()) {
      bonuses.push_back(wrapper.begin()->value.Members());
    }
  }
  return bonuses;
}

/// Sends the presents of a bonus and gives its letters and stories, once for each `key`. False
/// when they were given before.
bool GrantOnce(Call& call, const JsonObject& event, const std::string& key,
               const JsonObject& bonus) {
  const std::string mark = event.GetAsString("event_cd") + "/" + key;
  if (call.player.HasMarked(kGranted, mark)) return false;
  // The mark covers the bonus as a whole. A present added to the bonus later does not reach
  // players who already hold its mark.
  call.player.Mark(kGranted, mark, call.now);
  const PresentOptions options{.message = event.GetAsString("title")};
  for (const JsonObject& present : bonus.GetAsArray("present_list")) {
    SendPresent(call, present.GetAsString("present_cd"), options);
  }
  for (const JsonObject& letter : bonus.GetAsArray("letter_list")) {
    GiveLetter(call, letter.GetAsString("letter_cd"));
  }
  for (const JsonObject& story : bonus.GetAsArray("special_story_list")) {
    GiveSpecialStory(call, story.GetAsString("special_story_cd"));
  }
  return true;
}

// Counts above before and up to after are reached, so successive calls neither miss a threshold
// nor meet it twice. A threshold of 10 is reached going from 8 to 10, and not again from 10 to 12.
void EarnCollectionBonuses(Call& call, const JsonObject& event, int64_t before, int64_t after,
                           Modal& modal) {
  const int64_t overflowBase = event.GetAsInt("collect_item_overflow_count");
  // A step of 0 or less earns no overflow bonus; the loop below tests for it, as it would
  // otherwise never end.
  const int64_t step = event.GetAsInt("collect_item_coefficient");
  for (const JsonObject& bonus :
       event.GetAsDictionary("bonus_list").GetAsArray("collection_bonus")) {
    const std::string code = bonus.GetAsString("collect_bonus_cd");
    std::vector<int64_t> reached;
    if (bonus.GetAsInt("over_flow_flg") == 1) {
      // Earned again at every step past the base.
      for (int64_t at = overflowBase + step; step > 0 && at <= after; at += step) {
        // The loop starts from the base each time, so the steps of earlier calls are left out
        // here. With a base of 100 and a step of 50, going from 140 to 210 reaches 150 and 200.
        if (at > before) reached.push_back(at);
      }
    } else if (const int64_t at = bonus.GetAsInt("collect_item_count");
               before < at && at <= after) {
      reached.push_back(at);
    }
    for (const int64_t at : reached) {
      // The count is part of the key because an overflow bonus is earned under the same code at
      // many counts; the code alone would let it through just once.
      if (GrantOnce(call, event, code + "@" + std::to_string(at), bonus)) {
        modal.collectionBonuses.push_back(JsonObject{{"collect_bonus_cd", code}});
      }
    }
  }
}

namespace {

// Gives the first match in the event's order. An empty route matches a bonus of any route.
Option<JsonObject> FindBonus(const JsonObject& event, const std::string& group,
                             const std::string& route = "") {
  for (const JsonObject& bonus : Bonuses(event)) {
    if (bonus.GetAsString("bonus_group_type") == group &&
        (route.empty() || bonus.GetAsString("touch_route_cd") == route)) {
      return bonus;
    }
  }
  return {};
}

// Takes an empty option, so that a search can be passed straight in. The code is listed only when
// the bonus is granted now, so a reply never shows an old one again.
void EarnBonus(Call& call, const JsonObject& event, const Option<JsonObject>& bonus,
               JsonArray& list) {
  if (!bonus) return;
  const std::string code = bonus->GetAsString("bonus_cd");
  if (GrantOnce(call, event, code, *bonus)) list.push_back(JsonObject{{"bonus_cd", code}});
}

/// An early bonus is earned by what its group asks within its seconds from the event's start.
bool IsEarlyTime(const Call& call, const JsonObject& event, const JsonObject& bonus) {
  // The last second still counts: with a start of 1000 and 600 seconds, 1600 is in time and 1601
  // is not. ListEarlyBonuses works out the same end and must agree with this.
  return call.now <= event.GetAsLong("started_at") + bonus.GetAsLong("early_seconds");
}

void EarnEarlyBonus(Call& call, const JsonObject& event, const std::string& group,
                    JsonArray& list) {
  const auto bonus = FindBonus(event, group);
  if (bonus && IsEarlyTime(call, event, *bonus)) {
    EarnBonus(call, event, bonus, list);
  }
}

// A route never played has no entry and so counts as not cleared. Touch never takes the flag back,
// so a route stays cleared while it is played again.
bool AreAllRoutesCleared(const JsonObject& event, const JsonObject& routes) {
  return std::ranges::all_of(event.GetAsArray("route_list"), [&](const JsonObject& route) {
    return routes.GetAsDictionary(route.GetAsString("route_cd")).GetAsInt("clear_flg") == 1;
  });
}

/// The touches go to the stage that the chosen route stands at; a cleared stage leads to the next,
/// and the last one back to the first, with its rewards.
void Touch(Call& call, const JsonObject& event, JsonObject& progress, int64_t touches,
           Modal& modal) {
  const std::string routeCode = progress.GetAsString("route");
  const auto route = FindByCode(event.GetAsArray("route_list"), "route_cd", routeCode);
  // Nothing is touched until SelectRoute has stored a route that the event still has.
  if (!route) return;
  // These are copies: the entry has to go back into routes, and routes into progress, for the
  // touches to be kept.
  JsonObject routes = progress.GetAsDictionary("routes");
  JsonObject entry = routes.GetAsDictionary(routeCode);
  const std::vector<JsonObject> stages = Stages(*route);
  auto current = std::ranges::find_if(stages, [&](const JsonObject& candidate) {
    return candidate.GetAsInt("stage_no") == entry.GetAsInt("stage_no");
  });
  if (current == stages.end()) return;
  // Any touch in time earns this one, whether or not it clears a stage; the mark in GrantOnce
  // keeps it to the first.
  EarnEarlyBonus(call, event, "early_silver", modal.bonuses);
  // One call stays within one stage. With 5 patterns and 3 touches made, a call with 4 adds 2.
  const int64_t made =
      std::min(touches, RequiredTouches(*current) - entry.GetAsLong("stage_touches"));
  entry.Set("stage_touches", entry.GetAsLong("stage_touches") + made);
  entry.Set("touch_count", entry.GetAsLong("touch_count") + made);
  if (entry.GetAsLong("stage_touches") >= RequiredTouches(*current)) {
    // The stage's own key, such as "jasper_1", marks the reward in place of the bonus code, so two
    // stages that share a bonus each give it once.
    const std::string stageKey = routeCode + "_" + std::to_string(current->GetAsInt("stage_no"));
    const auto stageBonus =
        FindByCode(Bonuses(event), "bonus_cd", current->GetAsString("clear_bonus_cd"));
    // A stage without a clear bonus, or whose bonus was given in an earlier round, still moves on
    // below.
    if (stageBonus && GrantOnce(call, event, stageKey, *stageBonus)) {
      modal.touchBonuses.push_back(JsonObject{{"bonus_cd", stageBonus->GetAsString("bonus_cd")},
                                              {"touch_bonus_cd", stageKey}});
    }
    const bool isLast = std::next(current) == stages.end();
    // The last stage has no next element to read, so isLast must be known before this. touch_count
    // is not reset with the stage and runs on through later rounds.
    entry.Set("stage_no", (isLast ? stages.front() : *std::next(current)).GetAsInt("stage_no"));
    entry.Set("stage_touches", 0);
    if (isLast) {
      entry.Set("clear_flg", 1);
      EarnBonus(call, event, FindBonus(event, "touch_chara_clear", routeCode), modal.bonuses);
      EarnEarlyBonus(call, event, "early_gold", modal.bonuses);
    }
  }
  // Stored before the check below, which reads routes; otherwise the route cleared by this very
  // touch would be missed.
  routes.Set(routeCode, entry);
  progress.Set("routes", routes);
  // True again on every touch after the last route is cleared; GrantOnce makes the bonus a single
  // one.
  if (AreAllRoutesCleared(event, routes)) {
    EarnBonus(call, event, FindBonus(event, "touch_all_chara_clear"), modal.bonuses);
  }
}

Json UseItems(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  // Votes leave before item_count is read, as UseVotes handles the whole request.
  if (IsVote(event)) return UseVotes(call, event);
  const int64_t touches = call.GetNumber("item_count");
  // A negative count would turn the payment round and lower the used total.
  if (touches <= 0) throw Refusal::BadParameters("item_count must be positive");
  const int64_t items = touches * UnitCost(event);
  // Read before Take, because the history entry records the balance from before the payment.
  const int64_t held = CountOwned(call, Goods::Item, event.GetAsString("item_cd"));
  Take(call, Goods::Item, event.GetAsString("item_cd"), items);
  events::RecordCollectHistory(call, event, 2, kUseText, -items, held);
  JsonObject progress = ReadProgress(call, event);
  // Counts items, not touches: 3 touches at 2 items each add 6. Collection bonuses and the ranking
  // both go by this total.
  const int64_t before = progress.GetAsLong("used");
  progress.Set("used", before + items);
  Modal modal;
  EarnCollectionBonuses(call, event, before, before + items, modal);
  Touch(call, event, progress, touches, modal);
  // Must come last: the new total and the changes that Touch made exist only in this copy until
  // now.
  WriteProgress(call, event, progress);
  return JsonObject{{"collect_modal", modal.ToJson()}};
}

Json SelectRoute(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  if (IsVote(event)) throw Refusal::BadParameters("a vote has no routes");
  const std::string code = call.GetText("route_cd");
  const auto route = FindByCode(event.GetAsArray("route_list"), "route_cd", code);
  // A route without stages is refused here because its first stage is read below.
  if (!route || Stages(*route).empty()) throw Refusal::BadParameters("no such route");
  JsonObject progress = ReadProgress(call, event);
  JsonObject routes = progress.GetAsDictionary("routes");
  // Only the first choice creates an entry, so a player who comes back to a route finds her stage
  // and touches as she left them.
  if (!routes.Contains(code)) {
    routes.Set(code, JsonObject{{"stage_no", Stages(*route).front().GetAsInt("stage_no")},
                                {"chara_cd", route->GetAsString("chara_cd")}});
  }
  progress.Set("routes", routes);
  progress.Set("route", code);
  WriteProgress(call, event, progress);
  // The greeting comes from the first stage, whichever stage the route now stands at.
  const JsonObject greeting = Stages(*route).front();
  return JsonObject{{"route_cd", code},
                    {"voice_cd", greeting.GetAsString("voice_cd")},
                    {"sheet", greeting.GetAsString("voice_sheet")},
                    {"message_text", greeting.GetAsString("voice_text")}};
}

}  // namespace

/// The collection bonus that the next items used lead to.
Option<JsonObject> NextCollectionBonus(const JsonObject& event, int64_t used) {
  // The lowest count strictly above used: with bonuses at 10, 30 and 20 and 10 used, it is the one
  // at 20. Overflow bonuses are passed over, and the result is empty once the highest count is
  // reached.
  Option<JsonObject> next;
  for (const JsonObject& bonus :
       event.GetAsDictionary("bonus_list").GetAsArray("collection_bonus")) {
    const int64_t at = bonus.GetAsInt("collect_item_count");
    if (bonus.GetAsInt("over_flow_flg") == 1 || at <= used) continue;
    if (!next || at < next->GetAsInt("collect_item_count")) next = bonus;
  }
  return next;
}

namespace {

// The place is kept beside the row for comparisons and is also written into the row, which is what
// the reply sends.
struct RankedRow {
  int64_t rank = 0;
  JsonObject row;
};

/// The sample's players and this one, by the items they used; equal counts share a place.
std::vector<RankedRow> Rank(const Call& call, int64_t used) {
  std::vector<RankedRow> rows;
  for (const Json& row : events::ReadEventData(call, "collect_ranking").Elements()) {
    rows.push_back({0, row.Members()});
  }
  // A player who has used nothing gets no row, so OwnRank finds no place for her.
  if (used > 0) {
    rows.push_back({0, JsonObject{{"nickname", call.player.GetText("nickname")},
                                  {"friend_search_code", call.player.GetText("friend_search_code")},
                                  {"total_collect_count", used}}});
  }
  // Highest count first. The sort is stable and the player was added last, so she stands behind
  // the sample rows that she ties with.
  std::ranges::stable_sort(rows, std::greater(), [](const RankedRow& ranked) {
    return ranked.row.GetAsLong("total_collect_count");
  });
  for (size_t index = 0; index < rows.size(); ++index) {
    // A tie takes the place of the row before it, and the next lower count takes its position: 50,
    // 40, 40, 30 gives 1, 2, 2, 4.
    const bool tied = index > 0 && rows[index].row.GetAsLong("total_collect_count") ==
                                       rows[index - 1].row.GetAsLong("total_collect_count");
    rows[index].rank = tied ? rows[index - 1].rank : static_cast<int64_t>(index) + 1;
    rows[index].row.Set("rank", rows[index].rank);
  }
  return rows;
}

// Gives 0 for a player without a row, which GetStatus reports as not ranked.
int64_t OwnRank(const Call& call, const std::vector<RankedRow>& rows) {
  const std::string code = call.player.GetText("friend_search_code");
  for (const RankedRow& ranked : rows) {
    if (ranked.row.GetAsString("friend_search_code") == code) return ranked.rank;
  }
  return 0;
}

/// Every row, and at each border of the ranking's rewards the last row inside it.
Json ListRanking(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  if (IsVote(event)) return ListTotalRanking(call, event);
  const std::vector<RankedRow> rows = Rank(call, ReadProgress(call, event).GetAsLong("used"));
  JsonArray list;
  for (const RankedRow& ranked : rows) list.push_back(ranked.row);
  JsonArray borders;
  for (const JsonObject& bonus : event.GetAsDictionary("bonus_list").GetAsArray("ranking_bonus")) {
    const int64_t border = bonus.GetAsLong("to");
    // Places never fall along the list, so the first match from the back is the last row inside
    // the border. With places 1, 2, 2, 4 and a border of 3, it is the second of the two tied rows.
    const auto last = std::ranges::find_if(
        rows.rbegin(), rows.rend(), [&](const RankedRow& ranked) { return ranked.rank <= border; });
    if (last != rows.rend()) borders.push_back(last->row);
  }
  return JsonObject{{"ranking_list", std::move(list)}, {"border_ranking_list", std::move(borders)}};
}

Json GetStatus(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  if (IsVote(event)) return DescribeVoteStatus(call, event);
  const JsonObject progress = ReadProgress(call, event);
  const int64_t used = progress.GetAsLong("used");
  const int64_t held = CountOwned(call, Goods::Item, event.GetAsString("item_cd"));
  const std::string selected = progress.GetAsString("route");
  const JsonObject routes = progress.GetAsDictionary("routes");
  JsonArray routeList;
  // Stays 0 while no route is chosen.
  int64_t remain = 0;
  // Every route of the event, so that any can be chosen; one never played stands at its start.
  for (const JsonObject& route : event.GetAsArray("route_list")) {
    const std::string code = route.GetAsString("route_cd");
    const std::vector<JsonObject> stages = Stages(route);
    // SelectRoute refuses such a route as well, so it is not offered.
    if (stages.empty()) continue;
    // The starting entry has the same fields as the one SelectRoute stores, but here it is only
    // shown, not saved.
    const JsonObject entry = routes.Contains(code)
                                 ? routes.GetAsDictionary(code)
                                 : JsonObject{{"stage_no", stages.front().GetAsInt("stage_no")},
                                              {"chara_cd", route.GetAsString("chara_cd")}};
    routeList.push_back(JsonObject{{"touch_route_cd", code},
                                   {"chara_cd", entry.GetAsString("chara_cd")},
                                   {"stage_no", entry.GetAsInt("stage_no")},
                                   {"touch_count", entry.GetAsLong("touch_count")},
                                   {"clear_flg", entry.GetAsInt("clear_flg")}});
    if (code != selected) continue;
    for (const JsonObject& stage : route.GetAsArray("stage_list")) {
      if (stage.GetAsInt("stage_no") == entry.GetAsInt("stage_no")) {
        // With 5 patterns and 3 touches made, 2 remain.
        remain = RequiredTouches(stage) - entry.GetAsLong("stage_touches");
      }
    }
  }
  const int64_t rank = OwnRank(call, Rank(call, used));
  // Choosing a route is what ends the tutorial here. The items ever received are worked out as
  // those held plus those used: 84 and 6 give 90.
  JsonObject status{{"tutorial_end_flg", selected.empty() ? 0 : 1},
                    {"ranking", rank},
                    {"rankin_flg", rank > 0 ? 1 : 0},
                    {"ranking_tally_flg", 1},
                    {"total_get_collect_count", held + used},
                    {"total_collect_count", used},
                    {"touch_select_route_cd", selected},
                    {"touch_remain_count", remain},
                    {"touch_route_list", routeList}};
  // The reply gives the distance, not the threshold: a bonus at 30 with 12 used gives 18. Both
  // fields are absent when no bonus is left ahead.
  if (const auto next = NextCollectionBonus(event, used)) {
    status.Set("next_collect_count", next->GetAsInt("collect_item_count") - used);
    status.Set("collect_bonus_cd", next->GetAsString("collect_bonus_cd"));
  }
  return status;
}

/// The early bonuses: earned, still to be earned with the seconds left, or past their time.
Json ListEarlyBonuses(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  JsonArray list;
  for (const JsonObject& bonus : Bonuses(event)) {
    const std::string group = bonus.GetAsString("bonus_group_type");
    if (group != "early_silver" && group != "early_gold" && group != "early_special") continue;
    const std::string code = bonus.GetAsString("bonus_cd");
    const int64_t end = event.GetAsLong("started_at") + bonus.GetAsLong("early_seconds");
    // Has to build the mark just as GrantOnce does from the bonus code that EarnBonus passes, or
    // an earned bonus would show as open or past.
    const bool earned = call.player.HasMarked(kGranted, event.GetAsString("event_cd") + "/" + code);
    // Earned is tested first, so a bonus won in time still shows 2 after its end. Only an open
    // one, 1, carries the seconds left.
    const int status = earned ? 2 : call.now <= end ? 1 : 4;
    list.push_back(JsonObject{
        {"bonus_cd", code}, {"status", status}, {"limit", status == 1 ? end - call.now : 0}});
  }
  return JsonObject{{"early_bonus_list", std::move(list)}};
}

Json ListBanners(Call& call) {
  const JsonObject event = events::RequireRunning(call, events::kCollect, kOver);
  return events::ListEventBanners(call, "collect_banners", event.GetAsString("event_cd"));
}

const UserAction kStatus("collect/user/status", GetStatus);
const UserAction kBanners("collect/banner/list", ListBanners);
const UserAction kEarly("collect/bonus/earlylist", ListEarlyBonuses);
const UserAction kSelect("collect/touch/select", SelectRoute);
const UserAction kUse("collect/item/use", UseItems);
const UserAction kRanking("collect/ranking/list", ListRanking);

/// With Jasper's route of the sample's event chosen, and roses enough for it and more.
const PreparedPlayer kGardener("rose_gardener", "after_tutorial", [](Call& call) {
  Give(call, Goods::Item, "rose", 90);
  // The same fields that SelectRoute stores for a new route, so touches can start without choosing
  // first.
  const JsonObject jasper{{"stage_no", 1}, {"chara_cd", "10"}};
  call.player.Table(kProgress).Set(
      "rose_garden", JsonObject{{"route", "jasper"}, {"routes", JsonObject{{"jasper", jasper}}}});
});

/// The same, once his route has been completed: its bonus and its story are hers.
const PreparedPlayer kGardenerCleared("rose_gardener_cleared", "rose_gardener", [](Call& call) {
  // As Touch leaves a route after its last stage: back at the first, with the flag set.
  const JsonObject jasper{{"stage_no", 1}, {"chara_cd", "10"}, {"clear_flg", 1}};
  call.player.Table(kProgress).Set(
      "rose_garden", JsonObject{{"route", "jasper"}, {"routes", JsonObject{{"jasper", jasper}}}});
  // Written by hand in the form that GrantOnce checks, so that a bonus with this code is not given
  // again when the route is completed once more. The mark gives nothing by itself, hence the story
  // below.
  call.player.Mark(kGranted, "rose_garden/rose_garden_jasper_clear", call.now);
  GiveSpecialStory(call, "rose_garden_10_bonus");
});

/// The same, at his second stage, the largest: past the first, with the roses that it took.
const PreparedPlayer kGardenerAtNight("rose_gardener_at_night", "rose_gardener", [](Call& call) {
  // No stage_touches, so the second stage starts untouched, while touch_count keeps the 5 touches
  // of the first.
  const JsonObject jasper{{"stage_no", 2}, {"chara_cd", "10"}, {"touch_count", 5}};
  call.player.Table(kProgress).Set(
      "rose_garden",
      JsonObject{{"route", "jasper"}, {"used", 10}, {"routes", JsonObject{{"jasper", jasper}}}});
});

}  // namespace
}  // namespace meridian::server
