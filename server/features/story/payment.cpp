/*
 * Counts the free tickets, and charges for tickets and point-of-view stories in free tickets,
 * items or gems. The daily top-up is worked out on reading: CountFreeTickets compares the current
 * ticket day with the one stored beside the count, and SetFreeTickets writes both. A new count
 * therefore has to be derived from CountFreeTickets, not from the stored number, or the top-up is
 * lost.
 */
#include "server/features/story/payment.h"

#include <algorithm>

#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

constexpr char kFreeTickets[] = "remain_tickets";
/// The day for which the stored count holds.
constexpr char kFreeTicketsDay[] = "remain_tickets_day";
constexpr int64_t kFreeTicketsPerDay = 5;
constexpr int64_t kTopUpTime = 5 * 60 * 60;
/// Enough for a whole route, read once to each of its endings, in one sitting.
constexpr int64_t kWelcomeTickets = 45;

// The ticket day turns at five: 04:59 less five hours is 23:59 of the day before, 05:00 is
// midnight of the new day.
int64_t GetTicketDay(const Call& call) { return StartOfDay(call.now - kTopUpTime); }

void PayGems(Call& call, int64_t amount) {
  Pay(call, Currency::Gems, amount, {"1412", "NotGemQuantityError", "寶石不足。"});
}

void Welcome(Call& call) {
  SetFreeTickets(call, kFreeTicketsPerDay);
  Give(call, Goods::Item, kTicketItem, kWelcomeTickets);
  Give(call, Goods::Item, kKeyItem);
}

const PlayerStep kWelcome(kNewPlayer, Welcome);
const ReplyExtension kStatus("user/statusmin", [](Call& call, JsonObject& status) {
  status.Set(kFreeTickets, CountFreeTickets(call));
});

}  // namespace

int64_t CountFreeTickets(const Call& call) {
  const int64_t stored = call.player.GetNumber(kFreeTickets);
  const bool isNewDay = GetTicketDay(call) > call.player.GetNumber(kFreeTicketsDay);
  // Fills up to five and does not add five: on a new day 2 becomes 5 and 8 stays 8.
  return isNewDay ? std::max(stored, kFreeTicketsPerDay) : stored;
}

void SetFreeTickets(Call& call, int64_t count) {
  call.player.Set(kFreeTickets, count);
  call.player.Set(kFreeTicketsDay, GetTicketDay(call));
}

JsonObject PayForTicket(Call& call, const JsonObject& chapter, const std::string& payType) {
  const JsonObject cost = chapter["need"]["ticket"].Members();
  const int64_t count = cost.GetAsLong("count");
  if (payType == "gem") {
    PayGems(call, cost.GetAsLong("point"));
    return {{"use_gem_count", cost["point"]}};
  }
  if (payType != "ticket") throw Refusal::BadParameters("unknown pay_type " + payType);

  // Free tickets pay for all or nothing: with one free and a count of 2, both are taken from the
  // items and the free one stays.
  if (const int64_t free = CountFreeTickets(call); free >= count) {
    SetFreeTickets(call, free - count);
    return {{"use_ticket_item_count", 0}};
  }
  Take(call, Goods::Item, kTicketItem, count, {"0108", "NotHaveStoryTicketError", "故事券不足。"});
  return {{"use_ticket_item_count", count}};
}

void PayForPovStory(Call& call, const JsonObject& chapter, const std::string& payType) {
  const JsonObject cost = chapter["need"]["key"].Members();
  const int64_t count = cost.GetAsLong("count");
  // Here `point` is the price of one key, so 2 keys at 30 cost 60 gems; PayForTicket charges its
  // `point` as it stands.
  if (payType == "gem") return PayGems(call, count * cost.GetAsLong("point"));
  if (payType != "key") throw Refusal::BadParameters("unknown pay_type " + payType);
  Take(call, Goods::Item, kKeyItem, count, {"0638", "NotEnoughoKeyError", "心之鑰不足。"});
}

}  // namespace meridian::server
