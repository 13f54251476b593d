#pragma once

#include <string>

#include "server/core/action.h"

// What a player owns. Every feature pays and rewards through these functions.
namespace meridian::server {

constexpr int64_t kMaxStamina = 100;
constexpr int64_t kSecondsPerStamina = 180;

enum class Currency {
  Gold,
  /// Earned as free gems; the free ones are also spent first.
  Gems,
  /// Only the gems that were bought with money.
  PurchasedGems,
  /// Refills by itself up to `kMaxStamina`.
  Stamina,
};

int64_t GetBalance(const Call& call, Currency currency);
void Earn(Call& call, Currency currency, int64_t amount);
/// Throws `whenShort` unless the player has enough.
void Pay(Call& call, Currency currency, int64_t amount,
         const Refusal& whenShort = {"1405", "NotGoldOrPointError"});
int64_t GetSecondsToFullStamina(const Call& call);

/// Goods are kept in the player's tables "items" (by "item_cd"), "cards" (by "card_cd") and
/// "avatars" (by "avatar_item_cd"), each entry as {"count", "opened_at"}.
enum class Goods { Item, Card, Avatar };

const JsonObject& GetOwned(const Call& call, Goods goods);
int64_t CountOwned(const Call& call, Goods goods, const std::string& code);
void Give(Call& call, Goods goods, const std::string& code, int64_t count = 1);
/// Throws `whenShort` unless the player has enough.
void Take(Call& call, Goods goods, const std::string& code, int64_t count,
          const Refusal& whenShort = {"1203", "UserItemCountError"});

/// Hands over the row `presentCode` of "present/mst". Its "item_cd" names a row of "card/mst",
/// "avatar/mst" or "item/mst", by its "type". An item whose "item_target" is "gold" or "point"
/// goes into the wallet, "item_effect" apiece.
void Grant(Call& call, const std::string& presentCode);

}  // namespace meridian::server
