/*
 * Trades a player's barter stamps for presents and special stories. CountLeft decides what may
 * still be exchanged: the status action shows its answer and Exchange enforces it. It counts past
 * exchanges in the player's history list, the same one that Exchange writes and the history action
 * returns, so dropping old entries from that list would also give used limits back. Exchange
 * checks first, then pays, gives the prizes and records the trade.
 */
#include <time.h>

#include <algorithm>

#include "foundation/text/game_formats.h"
#include "server/core/barter_stamps.h"
#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/presents.h"

namespace meridian::server {
namespace {

/// Newest first: {"exchange_cd", "exchange_count", "history_date", "history_from", "history_to",
/// "history_text"}.
constexpr char kHistory[] = "barter_history";
// Bounds the exchanges without a limit too, since Exchange gives its prizes one by one.
constexpr int kMostAtOnce = 100;

const Json& GetExchanges(const Call& call) {
  return call.Master("barterstamp/mst")["present_info"];
}

// The start is included and the end is not: from 100 to 200, an exchange is open at 100 and at 199
// but closed at 200. An end of 0 means that it never closes.
bool IsOpen(const Call& call, const JsonObject& exchange) {
  const int64_t end = exchange.GetAsLong("ended_at");
  return exchange.GetAsLong("started_at") <= call.now && (end == 0 || call.now < end);
}

/// The local time at which the current period of a limit began; 0 for one that never renews.
int64_t GetPeriodStart(const Call& call, const std::string& limitType) {
  const int64_t today = StartOfDay(call.now);
  if (limitType == "daily") return today;
  const time_t now = call.now;
  tm local{};
  localtime_r(&now, &local);
  // tm_wday counts from Sunday as 0, so this goes back to Monday: a Wednesday (3) gives 9 % 7 = 2
  // days, a Sunday (0) gives 6.
  if (limitType == "weekly") return StartOfDay(today - ((local.tm_wday + 6) % 7) * kSecondsPerDay);
  // tm_mday starts at 1, so the 15th goes back 14 days.
  if (limitType == "monthly") return StartOfDay(today - (local.tm_mday - 1) * kSecondsPerDay);
  return 0;
}

// A limit needs both a positive count and one of these four types; otherwise the exchange is
// unlimited.
bool IsLimited(const JsonObject& exchange) {
  const std::string type = exchange.GetAsString("limit_type");
  return exchange.GetAsInt("limit_count") > 0 &&
         (type == "normal" || type == "daily" || type == "weekly" || type == "monthly");
}

/// How many more times the exchange may be made now; -1 for no limit.
int64_t CountLeft(const Call& call, const JsonObject& exchange) {
  // Tested before the limit, so that a closed exchange gives 0 even when it has no limit.
  if (!IsOpen(call, exchange)) return 0;
  if (!IsLimited(exchange)) return -1;
  const std::string code = exchange.GetAsString("exchange_cd");
  const int64_t since = GetPeriodStart(call, exchange.GetAsString("limit_type"));
  int64_t made = 0;
  for (const Json& past : call.player.Get(kHistory).Elements()) {
    if (past["exchange_cd"] == code && past["history_date"].AsLong().GetOrElse(0) >= since) {
      made += past["exchange_count"].AsLong().GetOrElse(0);
    }
  }
  // Without the floor, a limit of 3 after 4 exchanges would give -1, which callers read as no
  // limit.
  return std::max<int64_t>(0, exchange.GetAsLong("limit_count") - made);
}

Json GetStatus(Call& call) {
  JsonArray list;
  for (const Json& row : GetExchanges(call).Elements()) {
    const JsonObject& exchange = row.Members();
    const int64_t left = CountLeft(call, exchange);
    list.push_back(JsonObject{{"exchange_cd", exchange.Get("exchange_cd")},
                              {"new_disp_ended_at", exchange.GetAsLong("new_disp_ended_at")},
                              {"is_possible_flg", left != 0 ? 1 : 0},
                              {"possible_barter_count", left}});
  }
  return JsonObject{{"item_count", CountBarterStamps(call)}, {"list", list}};
}

/// A special story is the player's from then on, as one bought with a key.
void GiveStory(Call& call, const JsonObject& exchange) {
  const auto story =
      call.FindRow("story/special", "special_story_cd", exchange.Get("special_story_cd"));
  if (!story) throw Refusal("0634", "SpecialStoryMstDataError");
  JsonArray& owned = call.player.List("pov_stories");
  const Json chapter = story->Get("chapter_cd");
  if (std::ranges::count(owned, chapter) == 0) owned.push_back(chapter);
}

/// The prize's name, as its own master gives it.
std::string NamePrize(const Call& call, const JsonObject& exchange) {
  const Json& item = exchange.Get("item_cd");
  const std::string type = exchange.GetAsString("type");
  if (type == "card")
    return call.FindRow("card/mst", "item_cd", item).GetOrElse({}).GetAsString("name");
  if (type == "avatar") {
    return call.FindRow("avatar/mst", "item_cd", item).GetOrElse({}).GetAsString("item_name");
  }
  if (type == "item") {
    return call.FindRow("item/mst", "item_cd", item).GetOrElse({}).GetAsString("item_name");
  }
  return call.FindRow("story/special", "special_story_cd", exchange.Get("special_story_cd"))
      .GetOrElse({})
      .GetAsString("title");
}

Json Exchange(Call& call) {
  const std::string code = call.GetText("exchange_cd");
  const int64_t count = call.GetNumber("exchange_count");
  const auto exchange = FindRowIn(GetExchanges(call), "exchange_cd", code);
  if (!exchange) throw Refusal::BadParameters("no exchange " + code);
  if (count < 1 || count > kMostAtOnce) throw Refusal::BadParameters("exchange_count");
  const int64_t left = CountLeft(call, *exchange);
  // No limit, -1, passes both tests. With 2 left, a count of 3 is refused whole, not cut down to
  // 2.
  if (left == 0 || (left > 0 && count > left)) {
    throw Refusal("1902", "BarterExchangeLimitError", "這項兌換已達上限，或已不在兌換期間。");
  }

  const int64_t before = CountBarterStamps(call);
  // In the exchange's own row exchange_count is the price in stamps; in the request and the
  // history it is the number of times. A price of 30 paid 4 times costs 120.
  PayBarterStamps(call, exchange->GetAsLong("exchange_count") * count);
  const std::string presentCode = exchange->GetAsString("present_cd");
  for (int64_t made = 0; made < count; ++made) {
    // A type that ParsePresentType does not know is given as a story.
    if (ParsePresentType(exchange->GetAsString("type"))) {
      SendPresent(call, presentCode, {.message = "印章交換", .source = "barter"});
    } else {
      GiveStory(call, *exchange);
    }
  }
  const int64_t after = CountBarterStamps(call);
  JsonArray& history = call.player.List(kHistory);
  // One entry stands for the whole batch, put in front to keep the newest first; CountLeft adds up
  // its exchange_count.
  history.insert(
      history.begin(),
      JsonObject{{"exchange_cd", code},
                 {"exchange_count", count},
                 {"history_date", call.now},
                 {"history_from", before},
                 {"history_to", after},
                 {"history_text", count > 1 ? formats::Quantity(NamePrize(call, *exchange), count)
                                            : NamePrize(call, *exchange)}});
  return JsonObject{{"item_count_before", before}, {"item_count_after", after}};
}

Json GetHistory(Call& call) { return JsonObject{{"history", call.player.Get(kHistory)}}; }

const PreparedPlayer kCollector("stamp_collector", "after_tutorial",
                                [](Call& call) { EarnBarterStamps(call, 480); });

const UserAction kStatus("barterstamp/status", GetStatus);
const UserAction kExchange("barterstamp/exchange", Exchange);
const UserAction kHistoryAction("barterstamp/history", GetHistory);

}  // namespace
}  // namespace meridian::server
