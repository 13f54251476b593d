/*
 * Offers rewards for adverts, up to three a day of each kind, and pays them out. Both actions ask
 * GetNextCode, so a claim succeeds only with the code that would be offered at that moment. The
 * claimed codes are the only count kept, and since they contain the date, each day starts afresh.
 */
#include "foundation/text/date_time.h"
#include "server/core/wallet.h"

namespace meridian::server {
namespace {

constexpr int kAdvertsPerDay = 3;

struct Offer {
  std::string kind;
  int tickets;
  int stamina;
};

const Offer kOffers[] = {{"story", 1, 0}, {"minigame", 0, 30}};

/// The first of today's codes that is not claimed yet; empty when there is none.
std::string GetNextCode(const Call& call, const Offer& offer) {
  const std::string today = UnixTime::FromUnixTime(call.now).ToString("yyyyMMdd");
  for (int number = 1; number <= kAdvertsPerDay; ++number) {
    // After one "story" claim on 20300105 the next code is "story_20300105_2".
    const std::string code = offer.kind + "_" + today + "_" + std::to_string(number);
    if (!call.player.HasMarked("adverts_claimed", code)) return code;
  }
  return {};
}

JsonObject DescribeReward(const Offer& offer) {
  return {
      {"add_tickets", offer.tickets}, {"add_stamina_p", offer.stamina}, {"present_item_cd", ""}};
}

Json GetOffer(Call& call) {
  for (const Offer& offer : kOffers) {
    if (offer.kind != call.GetText("ads_type")) continue;
    JsonObject reply = DescribeReward(offer);
    // Empty once the day's codes are used up, though the reward is still described.
    reply.Set("ads_cd", GetNextCode(call, offer));
    return reply;
  }
  return JsonObject();
}

Json ClaimReward(Call& call) {
  const std::string code = call.GetText("ads_cd");
  for (const Offer& offer : kOffers) {
    // GetNextCode returns an empty code when none is left; without the first test an empty
    // "ads_cd" would match it and be paid again and again.
    if (code.empty() || code != GetNextCode(call, offer)) continue;
    call.player.Mark("adverts_claimed", code, call.now);
    call.player.Add("remain_tickets", offer.tickets);
    Earn(call, Currency::Stamina, offer.stamina);
    JsonObject result = DescribeReward(offer);
    result.Set("remain_tickets", call.player.Get("remain_tickets"));
    result.Set("stamina_p", GetBalance(call, Currency::Stamina));
    return JsonObject{{"result", result}};
  }
  throw Refusal::BadParameters("no advert is offered under this code");
}

const UserAction kGet("kilnads/get", GetOffer);
const UserAction kSave("kilnads/save", ClaimReward);

}  // namespace
}  // namespace meridian::server
