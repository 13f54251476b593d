// The lotteries: what is on offer, and the draws.
//
// A draw is paid, drawn and delivered in one batch: the prizes go to the present box, and a card
// that the player has already is traded for a barter stamp. Its reply is kept until the result
// screen reports it seen. A client that lost the reply, or was closed before the result, is given
// it again; the prizes are in the box already, so nothing is given twice.

#include <algorithm>

#include "server/core/barter_stamps.h"
#include "server/core/clock.h"
#include "server/core/prepared_player.h"
#include "server/core/presents.h"
#include "server/core/wallet.h"
#include "server/features/gacha/lottery.h"

namespace meridian::server {
namespace {

// By gacha code: "exec_count", the prizes drawn from it so far, and "free_day" and "discount_day",
// the starts of the days on which the daily draws were last used.
constexpr char kGachas[] = "gachas";
// Medals that pay in any gacha, unlike the limited ones below.
constexpr char kMedals[] = "gacha_medal";
constexpr char kOver4Medals[] = "gacha_over4_medal";
/// By gacha code: {"medal", "over4_medal", "over5_medal"}, medals that pay only that gacha.
constexpr char kLimitedMedals[] = "gacha_limited_medals";
/// The last draw's reply, its "exec_id" and whether the result screen has shown it.
constexpr char kLastDraw[] = "gacha_last_draw";

// Both the number of prizes in a ten draw and its price in medals.
constexpr int64_t kTenDraw = 10;
constexpr int64_t kOver4Rarity = 4;

// Thrown for a gacha that is unknown or not on offer, and also for a daily draw that is used up or
// that the gacha does not have.
const Refusal kEnded{"0901", "GachaPeriodError"};
const Refusal kNoGems{"1412", "NotPointError"};
const Refusal kNoMedals{"0902", "GachaMedalError"};

/// Written by content/gacha/recipe.py.
const Json& GetGachas(const Call& call) { return call.ReadContent("data/gachas.json"); }

bool IsEvent(const JsonObject& gacha) { return gacha.GetAsLong("event_flg") == 1; }

// The start belongs to the period and the end does not; 0 leaves that side open. With start 100
// and end 200, the gacha is on offer from 100 to 199.
bool IsOnOffer(const JsonObject& gacha, int64_t now) {
  const int64_t start = gacha.GetAsLong("start");
  const int64_t end = gacha.GetAsLong("end");
  return (start == 0 || start <= now) && (end == 0 || now < end);
}

// Gives a copy, so a change to it counts only after SaveState.
JsonObject GetState(const Call& call, const std::string& gachaCode) {
  return call.player.Get(kGachas)[gachaCode].Members();
}

void SaveState(Call& call, const std::string& gachaCode, const JsonObject& state) {
  call.player.Table(kGachas).Set(gachaCode, state);
}

bool IsUsedToday(const Call& call, const JsonObject& state, std::string_view key) {
  // A draw never used reads as -1, which is no day's start, so it counts as open. A use on an
  // earlier day does not match either, so nothing has to be reset at midnight.
  return state.GetAsLong(key, -1) == StartOfDay(call.now);
}

/// The daily draw of a normal gacha: free at first, then once for purchased gems.
bool IsFreeNow(const Call& call, const JsonObject& gacha) {
  return gacha.GetAsBool("daily_draw") &&
         !IsUsedToday(call, GetState(call, gacha.GetAsString("gacha_cd")), "free_day");
}

bool IsDiscountNow(const Call& call, const JsonObject& gacha) {
  return gacha.GetAsBool("daily_draw") &&
         !IsUsedToday(call, GetState(call, gacha.GetAsString("gacha_cd")), "discount_day");
}

int64_t CountLimited(const Call& call, const std::string& gachaCode, std::string_view kind) {
  return call.player.Get(kLimitedMedals)[gachaCode].Members().GetAsLong(kind);
}

// Does not test the balance: the caller must have seen with CountLimited that there is a medal, or
// the count would fall below zero.
void TakeLimited(Call& call, const std::string& gachaCode, std::string_view kind) {
  JsonObject medals = call.player.Get(kLimitedMedals)[gachaCode].Members();
  medals.Set(kind, medals.GetAsLong(kind) - 1);
  call.player.Table(kLimitedMedals).Set(gachaCode, medals);
}

void TakeMedals(Call& call, const char* key, int64_t count) {
  // Tested before anything is taken, so a refusal leaves the medals as they were.
  if (call.player.GetNumber(key) < count) throw kNoMedals;
  call.player.Add(key, -count);
}

/// The listed gacha as the client reads it, with the player's own counters and flags.
JsonObject DescribeGacha(const Call& call, const JsonObject& gacha) {
  JsonObject shown = gacha;
  const std::string code = gacha.GetAsString("gacha_cd");
  const bool isEvent = IsEvent(gacha);
  shown.Set("event_flg", isEvent ? 1 : 0);
  shown.Set("exec_count", GetState(call, code).GetAsLong("exec_count"));
  // An event gacha has no daily draws, so its flags stay 0 even if its data sets "daily_draw";
  // PayForDraw refuses them by the same rule.
  const bool isFree = !isEvent && IsFreeNow(call, gacha);
  shown.Set("free_flg", isFree ? 1 : 0);
  shown.Set("discount_flg", !isEvent && (isFree || IsDiscountNow(call, gacha)) ? 1 : 0);
  // These two keys steer the server's own draw and are not sent to the client.
  shown.Remove("daily_draw");
  shown.Remove("trade_present_cd");
  return shown;
}

JsonArray ListLimitedMedals(const Call& call) {
  JsonArray medals;
  for (const auto& [code, counts] : call.player.Get(kLimitedMedals).Members()) {
    JsonObject entry = counts.Members();
    // The medals are stored by gacha code; the client gets a list, so the code moves into the
    // entry.
    entry.Set("gacha_cd", code);
    medals.push_back(std::move(entry));
  }
  return medals;
}

Json ListGachas(Call& call) {
  const std::string seen = call.params.GetAsString("seen_exec_id");
  // Only the id of the last draw counts. A late report for an earlier one must not mark a newer
  // result as seen.
  if (!seen.empty() && call.player.Get(kLastDraw)["exec_id"] == Json(seen)) {
    call.player.Table(kLastDraw).Set("seen", true);
  }
  // Taken after the mark above, so a draw reported in this very call is not offered again below.
  const JsonObject& last = call.player.Get(kLastDraw).Members();

  JsonArray gachas;
  for (const Json& gacha : GetGachas(call).Elements()) {
    if (IsOnOffer(gacha.Members(), call.now))
      gachas.push_back(DescribeGacha(call, gacha.Members()));
  }
  JsonObject reply{{"gacha_list", gachas},
                   {"point", GetBalance(call, Currency::Gems)},
                   {"gold", GetBalance(call, Currency::Gold)},
                   {"medal", call.player.GetNumber(kMedals)},
                   {"over4_medal", call.player.GetNumber(kOver4Medals)},
                   {"limited_medal", ListLimitedMedals(call)}};
  if (!last.empty() && !last.GetAsBool("seen")) {
    JsonObject unseen = last.GetAsDictionary("reply");
    // The stored reply does not name its gacha, so the code is added from beside it.
    unseen.Set("gacha_cd", last.GetAsString("gacha_cd"));
    reply.Set("unseen_draw", unseen);
  }
  return reply;
}

/// Takes the price of one draw of `playType`, as the client's confirmation shows it. Answers the
/// number of prizes and the least rarity of each.
std::pair<int64_t, int64_t> PayForDraw(Call& call, const JsonObject& gacha,
                                       const std::string& playType) {
  const std::string code = gacha.GetAsString("gacha_cd");
  const JsonObject price = gacha.GetAsDictionary("price");
  const bool isEvent = IsEvent(gacha);
  JsonObject state = GetState(call, code);
  if (playType == "one") {
    // Limited medals go first because they pay nowhere else, then the general medals, and gems
    // only when there are neither.
    if (CountLimited(call, code, "medal") > 0) {
      TakeLimited(call, code, "medal");
    } else if (call.player.GetNumber(kMedals) > 0) {
      TakeMedals(call, kMedals, 1);
    } else {
      Pay(call, Currency::Gems, price.GetAsLong("one"), kNoGems);
    }
    return {1, 0};
  }
  if (playType == "over4") {
    if (CountLimited(call, code, "over4_medal") > 0) {
      TakeLimited(call, code, "over4_medal");
    } else if (!isEvent) {
      // An event gacha does not take the general medals for this draw; without a limited one it is
      // refused.
      TakeMedals(call, kOver4Medals, 1);
    } else {
      throw kNoMedals;
    }
    return {1, kOver4Rarity};
  }
  if (playType == "ten") {
    // Medals pay for the whole ten draw or none of it: with 9 medals the full price in gems is
    // taken and the medals stay.
    if (call.player.GetNumber(kMedals) >= kTenDraw) {
      TakeMedals(call, kMedals, kTenDraw);
    } else {
      Pay(call, Currency::Gems, price.GetAsLong("ten"), kNoGems);
    }
    return {kTenDraw, 0};
  }
  const bool isFree = playType == "free";
  if (!isFree && playType != "discount") throw Refusal::BadParameters("no play type " + playType);
  if (isEvent || !(isFree ? IsFreeNow(call, gacha) : IsDiscountNow(call, gacha))) throw kEnded;
  // Paid before the day is marked, so a player short of purchased gems keeps her draw for the day.
  if (!isFree) Pay(call, Currency::PurchasedGems, price.GetAsLong("discount"), kNoGems);
  state.Set(isFree ? "free_day" : "discount_day", StartOfDay(call.now));
  // Has to be saved here, because DrawPrizes reads the state afresh and writes it back whole with
  // the new count.
  SaveState(call, code, state);
  return {1, 0};
}

Lottery ReadLottery(const Call& call, const JsonObject& gacha) {
  Lottery lottery;
  std::map<std::string, double> pickups;
  for (const JsonObject& pickup : gacha.GetAsArray("pickup_item_list")) {
    pickups[pickup.GetAsString("present_cd")] = pickup.GetAsFloat("probability");
  }
  for (const JsonObject& entry : gacha.GetAsArray("present_list")) {
    const std::string code = entry.GetAsString("present_cd");
    const auto present = call.Master("present/mst")[code].AsObject();
    // A present without a row in the master data, or whose item has none, is left out of the
    // lottery, so it cannot be drawn.
    if (!present) continue;
    const std::string type = present->GetAsString("type");
    // Whatever is not a card is looked up among the avatar items.
    const char* master = type == "card" ? "card/mst" : "avatar/mst";
    const auto prize = call.FindRow(master, "item_cd", present->GetAsString("item_cd"));
    if (!prize) continue;
    // A present that is not a pickup gets 0 as its own probability.
    lottery.prizes.push_back({code, prize->GetAsLong("rarity"), type == "card",
                              pickups.contains(code) ? pickups[code] : 0});
  }
  for (const JsonObject& rate : gacha.GetAsArray("rarity_probability")) {
    lottery.rates.emplace_back(rate.GetAsLong("item_rarity"), rate.GetAsLong("probability"));
  }
  return lottery;
}

/// A card that the player has, or that waits for her in the box.
bool Owns(Call& call, const std::string& presentCode) {
  const Json& presents = call.Master("present/mst");
  const Json& item = presents[presentCode]["item_cd"];
  const auto card = call.FindRow("card/mst", "item_cd", item);
  if (!card) return false;
  if (CountOwned(call, Goods::Card, card->GetAsString("card_cd")) > 0) return true;
  // Prizes wait in the box until they are taken, so the box counts as well. Without it, the same
  // card drawn twice in one ten draw would be given twice.
  return std::ranges::any_of(present_box::Open(call), [&](const Json& row) {
    // Compares the items and not the present codes, since different presents can hold the same
    // card.
    return presents[row["present_item_cd"].AsString().GetOrElse("")]["item_cd"] == item;
  });
}

/// The same player's draws come out the same, so a test can tell what a draw gives.
std::mt19937_64 MakeRandom(const Call& call, int64_t drawsBefore) {
  // The seed changes with the player's total of draws over all gachas, so each batch starts a new
  // sequence. The braces need values of one type, hence the typed constant.
  std::seed_seq seed{call.player.GetId(), drawsBefore, int64_t{0x5eed}};
  return std::mt19937_64(seed);
}

JsonArray DrawPrizes(Call& call, const JsonObject& gacha, int64_t count, int64_t leastRarity) {
  const std::string code = gacha.GetAsString("gacha_cd");
  JsonObject state = GetState(call, code);
  const int64_t before = state.GetAsLong("exec_count");
  const JsonObject every = gacha.GetAsDictionary("count_rarity");
  const Lottery lottery = ReadLottery(call, gacha);
  std::mt19937_64 random = MakeRandom(call, call.player.GetNumber("gacha_draw_total"));

  JsonArray prizes;
  // Numbers the prizes from 1 over the player's whole history with this gacha, so the guarantee
  // below carries over from one call to the next.
  for (int64_t number = before + 1; number <= before + count; ++number) {
    // Each prize whose number is a multiple of "count" has a least rarity. With a count of 10 and
    // 7 prizes before, a ten draw covers numbers 8 to 17, and its third prize, number 10, is the
    // guaranteed one.
    const int64_t guaranteed =
        every.GetAsLong("count") > 0 && number % every.GetAsLong("count") == 0
            ? every.GetAsLong("rarity")
            : 0;
    // The stricter of two floors holds: the one paid for and the guaranteed one.
    const LotteryPrize& prize = lottery.Draw(random, std::max(leastRarity, guaranteed));
    // Asked before the prize is sent, or a new card would find itself in the box and be traded at
    // once.
    const bool isTraded = prize.isCard && Owns(call, prize.presentCode);
    const std::string given = isTraded ? gacha.GetAsString("trade_present_cd") : prize.presentCode;
    if (isTraded) {
      EarnBarterStamps(call, 1);
    } else {
      SendPresent(call, given, {.message = "轉蛋所得", .source = "gacha"});
    }
    // "hit_present_cd" is what was drawn and "give_present_cd" what the player gets; they part
    // ways when a card is traded.
    prizes.push_back(JsonObject{{"rarity", prize.rarity},
                                {"hit_present_cd", prize.presentCode},
                                {"give_present_cd", given},
                                {"new_flg", isTraded ? 0 : 1},
                                {"special_story_cd", ""},
                                {"collect_gain_flg", 0},
                                {"event_gain_flg", 0}});
  }
  state.Set("exec_count", before + count);
  SaveState(call, code, state);
  // Moves the seed on; it must follow MakeRandom, which uses the total from before this batch.
  call.player.Add("gacha_draw_total", count);
  return prizes;
}

Json Draw(Call& call) {
  const std::string code = call.GetText("gacha_cd");
  const std::string playType = call.GetText("gacha_play_type");
  const std::string execId = call.params.GetAsString("exec_id");
  const JsonObject& last = call.player.Get(kLastDraw).Members();
  // Comes before the tests of the offer and the payment, so a repeated request gets its first
  // reply without paying again, even if the gacha has ended since.
  if (!execId.empty() && last.GetAsString("exec_id") == execId) return last["reply"];

  const auto gacha = FindRowIn(GetGachas(call), "gacha_cd", code);
  if (!gacha || !IsOnOffer(*gacha, call.now)) throw kEnded;
  // Throws if the price cannot be paid, so no prize is drawn or sent before the payment.
  const auto [count, leastRarity] = PayForDraw(call, *gacha, playType);
  JsonObject reply{{"present_list", DrawPrizes(call, *gacha, count, leastRarity)}};
  // Read after the payment, so the client sees what is left.
  reply.Set("gold", GetBalance(call, Currency::Gold));
  reply.Set("point", GetBalance(call, Currency::Gems));
  reply.Set("medal", call.player.GetNumber(kMedals));
  reply.Set("exec_id", execId);
  // Only one draw is kept, and the next replaces it. A draw without an id could never be reported
  // as seen, so it is stored as seen from the start.
  call.player.Set(
      kLastDraw,
      JsonObject{
          {"exec_id", execId}, {"gacha_cd", code}, {"reply", reply}, {"seen", execId.empty()}});
  return reply;
}

/// Gems and gacha medals to spend, for the lottery's journeys.
void SetUpLotteryPlayer(Call& call) {
  Earn(call, Currency::Gems, 400);
  Earn(call, Currency::PurchasedGems, 100);
  // Two medals, so the first two single draws are paid with them and the third with gems.
  call.player.Set(kMedals, 2);
}

const UserAction kList("gacha/list", ListGachas);
const UserAction kExec("gacha/exec", Draw);
const PreparedPlayer kLotteryFan("lottery_fan", "after_tutorial", SetUpLotteryPlayer);

}  // namespace
}  // namespace meridian::server
