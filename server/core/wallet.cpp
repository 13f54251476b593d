/*
 * Changes and reads a player's gold, gems, stamina and goods. Earn, Pay, Give and Take check their
 * input, then hand a signed amount to ChangeBalance or ChangeCount, which check nothing
 * themselves. Stamina is worked out from a stored amount and its time whenever it is asked for.
 * Grant turns a present into goods or currency and ends in the same functions as other rewards.
 */
#include "server/core/wallet.h"

#include <algorithm>

namespace meridian::server {
namespace {

constexpr char kGold[] = "gold";
constexpr char kFreeGems[] = "point_free";
constexpr char kPurchasedGems[] = "point_purchased";
constexpr char kStamina[] = "stamina_point";
/// When the stored stamina was current.
constexpr char kStaminaTime[] = "stamina_at";

struct Stamina {
  int64_t points;
  /// When the next point began to refill.
  int64_t since;
};

// Writes nothing. With 50 points stored at 1000 and now 1400, two whole intervals of 180 seconds
// have passed, so the result is 52 points since 1360; the 40 seconds left over still count towards
// the next point.
Stamina GetStamina(const Call& call) {
  const int64_t stored = call.player.GetNumber(kStamina);
  // A stored time ahead of the clock, as after a clock was set back, counts as now, so the refill
  // cannot be negative.
  const int64_t since = std::min(call.player.GetNumber(kStaminaTime), call.now);
  const int64_t refilled = (call.now - since) / kSecondsPerStamina;
  // Points earned beyond the maximum are kept but do not grow. While stamina is full its time
  // follows the clock, so the refill starts at the moment of spending.
  if (stored + refilled >= kMaxStamina) return {std::max(stored, kMaxStamina), call.now};
  return {stored + refilled, since + refilled * kSecondsPerStamina};
}

// Points and time are saved as a pair: new points beside the old time would count the same refill
// twice.
void AddStamina(Call& call, int64_t amount) {
  const Stamina stamina = GetStamina(call);
  call.player.Set(kStamina, stamina.points + amount);
  call.player.Set(kStaminaTime, stamina.since);
}

void AddGems(Player& player, int64_t amount) {
  // Spending takes free gems first: with 30 free, -50 becomes -30 here and -20 of the purchased
  // ones. Pay has checked that both together suffice.
  const int64_t free = std::max(amount, -player.GetNumber(kFreeGems));
  player.Add(kFreeGems, free);
  player.Add(kPurchasedGems, amount - free);
}

void ChangeBalance(Call& call, Currency currency, int64_t amount) {
  switch (currency) {
    case Currency::Gold:
      return call.player.Add(kGold, amount);
    case Currency::Gems:
      return AddGems(call.player, amount);
    case Currency::PurchasedGems:
      return call.player.Add(kPurchasedGems, amount);
    case Currency::Stamina:
      return AddStamina(call, amount);
  }
}

/// Amounts often come from a request, and a negative price would be a gift.
void RequireNotNegative(int64_t amount) {
  if (amount < 0) throw Refusal::BadParameters("a negative amount");
}

const char* GetTableName(Goods goods) {
  constexpr const char* kNames[] = {"items", "cards", "avatars"};
  // The enumerators of Goods serve as the index, so the names must keep their order.
  return kNames[static_cast<int>(goods)];
}

void ChangeCount(Call& call, Goods goods, const std::string& code, int64_t change) {
  const int64_t count = CountOwned(call, goods, code) + change;
  JsonObject& table = call.player.Table(GetTableName(goods));
  // The entry goes together with its "opened_at", so goods gained again later get a new time.
  if (count == 0) {
    table.Remove(code);
    return;
  }
  // Read before Set replaces the whole entry, so that goods already owned keep their first time.
  const int64_t openedAt = table.GetAsDictionary(code).GetAsLong("opened_at", call.now);
  table.Set(code, JsonObject{{"count", count}, {"opened_at", openedAt}});
}

JsonObject RequireRow(const Call& call, const std::string& master, const std::string& key,
                      const std::string& code) {
  if (const auto row = call.FindRow(master, key, code)) return *row;
  throw Refusal("1301", "PresentItemMstDataError", master + " has no row " + code);
}

void GrantItem(Call& call, const std::string& code, int64_t count) {
  const JsonObject item = RequireRow(call, "item/mst", "item_cd", code);
  const std::string target = item.GetAsString("item_target");
  if (target != "gold" && target != "point") return Give(call, Goods::Item, code, count);
  // "point" adds free gems. An item without an "item_effect" is worth 1 apiece; three with an
  // effect of 500 bring 1500.
  Earn(call, target == "gold" ? Currency::Gold : Currency::Gems,
       count * item.GetAsLong("item_effect", 1));
}

}  // namespace

int64_t GetBalance(const Call& call, Currency currency) {
  const Player& player = call.player;
  switch (currency) {
    case Currency::Gold:
      return player.GetNumber(kGold);
    case Currency::Gems:
      return player.GetNumber(kFreeGems) + player.GetNumber(kPurchasedGems);
    case Currency::PurchasedGems:
      return player.GetNumber(kPurchasedGems);
    case Currency::Stamina:
      return GetStamina(call).points;
  }
  return 0;
}

void Earn(Call& call, Currency currency, int64_t amount) {
  RequireNotNegative(amount);
  ChangeBalance(call, currency, amount);
}

void Pay(Call& call, Currency currency, int64_t amount, const Refusal& whenShort) {
  RequireNotNegative(amount);
  // Checked before anything changes, so a refused payment costs nothing. For gems the free and
  // purchased ones count together.
  if (GetBalance(call, currency) < amount) throw whenShort;
  ChangeBalance(call, currency, -amount);
}

int64_t GetSecondsToFullStamina(const Call& call) {
  const Stamina stamina = GetStamina(call);
  if (stamina.points >= kMaxStamina) return 0;
  // With 52 points since 1360 and now 1400, this is 1360 + 48 * 180 - 1400 = 8600 seconds.
  return stamina.since + (kMaxStamina - stamina.points) * kSecondsPerStamina - call.now;
}

const JsonObject& GetOwned(const Call& call, Goods goods) {
  return call.player.Get(GetTableName(goods)).Members();
}

int64_t CountOwned(const Call& call, Goods goods, const std::string& code) {
  return GetOwned(call, goods).GetAsDictionary(code).GetAsLong("count");
}

void Give(Call& call, Goods goods, const std::string& code, int64_t count) {
  RequireNotNegative(count);
  ChangeCount(call, goods, code, count);
}

void Take(Call& call, Goods goods, const std::string& code, int64_t count,
          const Refusal& whenShort) {
  RequireNotNegative(count);
  if (CountOwned(call, goods, code) < count) throw whenShort;
  ChangeCount(call, goods, code, -count);
}

// The rows are looked up before anything is given, so a missing one leaves the player unchanged.
// Cards and avatars are stored under their own codes, not the present's "item_cd"; any type other
// than these two is taken as an item.
void Grant(Call& call, const std::string& presentCode) {
  const JsonObject present = RequireRow(call, "present/mst", "present_cd", presentCode);
  const std::string type = present.GetAsString("type");
  const std::string itemCode = present.GetAsString("item_cd");
  const int64_t count = present.GetAsLong("item_count", 1);
  if (type == "card") {
    const JsonObject card = RequireRow(call, "card/mst", "item_cd", itemCode);
    Give(call, Goods::Card, card.GetAsString("card_cd"), count);
  } else if (type == "avatar") {
    const JsonObject avatar = RequireRow(call, "avatar/mst", "item_cd", itemCode);
    Give(call, Goods::Avatar, avatar.GetAsString("avatar_item_cd"), count);
  } else {
    GrantItem(call, itemCode, count);
  }
}

}  // namespace meridian::server
