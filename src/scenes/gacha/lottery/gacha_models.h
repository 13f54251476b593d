#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"

// The lottery's plain models, read once from the server's replies.
namespace meridian {

class Response;
class Texture;

namespace gacha {

/// One row of "present/mst": what a prize is.
struct Present {
  static Present FromJson(const JsonObject& row);

  std::string Code;
  std::string ItemCode;
  /// "card" or "avatar" for a prize.
  std::string Type;
  std::string Description;
};

struct Avatar {
  static Avatar FromJson(const JsonObject& row);

  std::string Code;
  std::string ItemCode;
  std::string Name;
  std::string GetSituation;
  int64_t Rarity = 0;
  int64_t Parameter = 0;
};

/// The three masters that every gacha of one reply shares. Of a code given twice the first row
/// stands; the second is logged and skipped.
struct Masters {
  static std::shared_ptr<const Masters> FromReply(const Response& master);
  static std::shared_ptr<const Masters> Read(const JsonObject& presents,
                                             const std::vector<JsonObject>& cards,
                                             const std::vector<JsonObject>& avatars);

  const Present* FindPresent(const std::string& code) const;
  /// The first card or avatar item of that item code; null when there is none.
  const document::Card* FindCard(const std::string& itemCode) const;
  const Avatar* FindAvatar(const std::string& itemCode) const;

  std::map<std::string, Present> Presents;
  std::vector<document::Card> Cards;
  std::vector<Avatar> Avatars;
};

/// What a prize is, for the screens: its name, rarity and thumbnail.
struct PrizeInfo {
  enum class Kind { Card, Avatar };

  Kind kind = Kind::Card;
  std::string name;
  int64_t rarity = 0;
  int64_t parameter = 0;
  std::string situation;
  /// In the package of its kind.
  std::string thumbnailPath;
  std::string charaCode;
};

/// Empty when the present is neither card nor avatar item or its master row is missing.
Option<PrizeInfo> DescribePrize(const Masters& masters, const std::string& presentCode);

/// The player's gems, from her status ("user/statusmin"), and her medals, from "gacha/list".
struct UserStatus {
  struct LimitedMedalStatus {
    std::string GachaCd;
    int64_t Medal = 0;
    int64_t MedalOver4 = 0;
    int64_t MedalOver5 = 0;
  };

  static UserStatus FromJson(const JsonObject& statusMin, const JsonObject& gachaList);

  int GetUserLimitedMedalCount(const std::string& gachaCd) const;
  int GetUserLimitedMedalOver4Count(const std::string& gachaCd) const;
  int GetUserLimitedMedalOver5Count(const std::string& gachaCd) const;
  int GetUserLimitedMedalSum() const;
  int GetUserLimitedMedalOver4Sum() const;
  int64_t GetGems() const { return PointPurchased + PointFree; }

  int64_t PointPurchased = 0;
  int64_t PointFree = 0;
  int64_t Point = 0;
  int64_t Gold = 0;
  int64_t Medal = 0;
  int64_t MedalOver4 = 0;
  int64_t MedalOver5 = 0;
  /// Only those of gachas on offer, in the reply's order.
  std::vector<LimitedMedalStatus> LimitedMedalList;

 private:
  const LimitedMedalStatus* FindLimited(const std::string& gachaCd) const;
};

/// The shown rate of a rarity or prize, as the probability table lists it.
struct Probability {
  explicit Probability(int64_t rarity) : Rarity(rarity) {}

  int64_t Rarity;
  std::vector<std::string> Names;
  std::vector<std::string> Probabilities;
};

}  // namespace gacha

/// One lottery on offer, with the masters of its reply.
struct Gacha {
  struct GachaPrice {
    int64_t One = 0;
    int64_t Ten = 0;
    int64_t Discount = 0;
  };
  struct CountRarity {
    int64_t Count = 0;
    int64_t Rarity = 0;
  };
  struct PickupItem {
    std::string Code;
    int64_t OrderNo = 0;
    float Probability = 0;
  };
  /// The kinds of draw that a button asks for.
  enum class PlayCount { One = 1, Ten = 10, Discount = 99 };

  static Gacha FromJson(const JsonObject& row, std::shared_ptr<const gacha::Masters> masters);

  /// The count-rarity message; empty when the gacha has none.
  std::string CountRarityMessage() const;
  /// Draws left in the current run of `countRarity.Count`.
  int64_t DrawsLeftToGuarantee() const;

  std::string Code;
  std::string Name;
  std::string TopImage;
  bool EventFlg = false;
  bool DiscountFlg = false;
  bool FreeFlg = false;
  int64_t OrderNo = 0;
  int64_t ExecCount = 0;
  int64_t Start = 0;
  int64_t End = 0;
  GachaPrice Price;
  CountRarity countRarity;
  std::shared_ptr<const gacha::Masters> master;
  /// Rarity and its rate in whole percents, in the reply's order.
  std::vector<std::pair<int64_t, int64_t>> RarityProbabilities;
  /// The prizes in ascending "order_no"; those missing from the present master are skipped.
  std::vector<gacha::Present> Presents;
  std::map<std::string, int> NewDispFlgs;
  std::vector<PickupItem> PickupItems;
  std::shared_ptr<Texture> Texture;

  const PickupItem* FindPickup(const std::string& presentCode) const;
  bool IsNew(const std::string& presentCode) const;
};

/// What "gacha/exec" answered.
struct GachaResult {
  struct Present {
    int64_t Rarity = 0;
    std::string HitPresentCode;
    std::string GivePresentCode;
    bool NewFlg = false;
    std::string SpecialStoryCd;
    bool CollectGainFlg = false;
    bool EventGainFlg = false;

    bool IsTraded() const { return GivePresentCode != HitPresentCode; }
  };

  static GachaResult FromJson(std::shared_ptr<Gacha> gacha, const JsonObject& data);

  std::shared_ptr<Gacha> gacha;
  int64_t Gold = 0;
  int64_t Point = 0;
  int64_t Medal = 0;
  /// The draw's mark, which the result screen reports as seen.
  std::string ExecId;
  std::vector<Present> Presents;
};

}  // namespace meridian
