/*
 * Works out how a draw is paid and puts the answer into texts and icons. The draw type (one, ten
 * or discount) picks the rule in CanPlayGacha, GetPayment, ShortPlayGemCount and GetShortageKey,
 * while the gacha gives the prices and the status gives what the player holds. These functions and
 * BindButtonTexts repeat the same medal limits, so a change to one must be carried to the others,
 * or a button would promise a payment that the confirmation does not show. Nothing here changes
 * the gacha or the status. The remaining functions sort prizes by rarity and kind.
 */
#include "scenes/gacha/lottery/gacha_utility.h"

#include "foundation/log.h"
#include "foundation/text/format.h"
#include "platform/scene/game_object.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::gacha {
namespace {

constexpr int kRare1Rarity = 4;
constexpr int kRare2Rarity = 5;

// Limited medals are counted by gacha code, so those of another gacha do not help here.
bool HoldsLimitedMedal(const Gacha& gacha, const UserStatus& status) {
  return status.GetUserLimitedMedalCount(gacha.Code) > 0 ||
         status.GetUserLimitedMedalOver4Count(gacha.Code) > 0;
}

std::string Thousands(int64_t count) { return FormatNumber(count, "#,0"); }

// With no limited medals the plain number is shown: 1234 and 0 give "1,234". Otherwise both
// numbers go into one localized text.
std::string CountWithLimited(int64_t normal, int limited) {
  if (limited < 1) return Thousands(normal);
  return Localize("GACHA_STATUS_NORMAL_AND_LIMITED_POINT_FORMAT", Thousands(normal),
                  Thousands(limited));
}

// A null reference is skipped, here and in SetText, so a caller may leave out labels or icons that
// its view lacks.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

std::string PlayCountFormat(int type, const Gacha& gacha, const UserStatus& status) {
  switch (type) {
    case kDrawOne:
      // Just the limited over-4 medals of this gacha make it "over4"; a player with the general
      // MedalOver4 still gets "one".
      return status.GetUserLimitedMedalOver4Count(gacha.Code) > 0 ? "over4" : "one";
    case kDrawTen:
      return "ten";
    case kDrawDiscount:
      return gacha.FreeFlg ? "free" : "discount";
    default:
      return "xxx";
  }
}

// Gems or medals are enough, and they are not added together: nine medals and too few gems cannot
// pay for ten. The discount draw looks at purchased gems alone unless it is free. Limited medals
// count for a single draw only, and general over-4 medals only for a single draw outside event
// gachas.
bool CanPlayGacha(const Gacha& gacha, const UserStatus& status, int type) {
  const int64_t gems = status.GetGems();
  switch (type) {
    case kDrawDiscount:
      return gacha.FreeFlg || status.PointPurchased >= gacha.Price.Discount;
    case kDrawTen:
      return gems >= gacha.Price.Ten || status.Medal > 9;
    case kDrawOne:
      return gems >= gacha.Price.One || status.Medal > 0 || HoldsLimitedMedal(gacha, status) ||
             (status.MedalOver4 > 0 && !gacha.EventFlg);
    default:
      return false;
  }
}

// Limited medals of this gacha rule the question out, as GetPayment spends those first. Ordinary
// medals do not, so a player with both Medal and MedalOver4 is asked.
bool IsOpenSelectOver4Modal(int type, const Gacha& gacha, const UserStatus& status) {
  return type == kDrawOne && !gacha.EventFlg && status.MedalOver4 > 0 &&
         status.GetUserLimitedMedalCount(gacha.Code) < 1 &&
         status.GetUserLimitedMedalOver4Count(gacha.Code) <= 0;
}

// Price less holdings, medals ignored: a price of 300 with 120 gems gives 180. The result is zero
// or negative when the gems suffice.
float ShortPlayGemCount(const Gacha& gacha, const UserStatus& status, int type) {
  switch (type) {
    case kDrawOne:
      return static_cast<float>(gacha.Price.One - status.GetGems());
    case kDrawTen:
      return static_cast<float>(gacha.Price.Ten - status.GetGems());
    case kDrawDiscount:
      return static_cast<float>(gacha.Price.Discount - status.PointPurchased);
    default:
      return 0;
  }
}

Payment GetPayment(int type, const Gacha& gacha, const UserStatus& status) {
  if (type == kDrawDiscount) {
    if (gacha.FreeFlg) return {"FREE", 0, 0, false};
    return {"GEM_PURCHASED", status.PointPurchased, gacha.Price.Discount};
  }
  if (type == kDrawTen) {
    if (status.Medal >= 10) return {"GACHA_MEDAL", status.Medal, 10};
    return {"GEM", status.GetGems(), gacha.Price.Ten};
  }
  // The order is the order of spending. With no limited over-4 medal, 2 limited and 5 ordinary
  // ones, the result is GACHA_LIMITED_MEDAL, 2 held, 1 taken. General over-4 medals are not in the
  // list; IsOpenSelectOver4Modal covers them.
  const Payment medals[] = {
      {"GACHA_LIMITED_MEDAL_OVER4", status.GetUserLimitedMedalOver4Count(gacha.Code), 1},
      {"GACHA_LIMITED_MEDAL", status.GetUserLimitedMedalCount(gacha.Code), 1},
      {"GACHA_MEDAL", status.Medal, 1},
  };
  for (const Payment& medal : medals) {
    if (medal.before > 0) return medal;
  }
  // Reached with no medal to spend. The balance is not checked, so it may be below the cost;
  // CanPlayGacha answers that.
  return {"GEM", status.GetGems(), gacha.Price.One};
}

// Follows the ordinary medal limits of GetPayment, without limited medals: 9 medals at a ten draw
// name gems, 10 name the medal.
std::string GetShortageKey(int type, const UserStatus& status) {
  switch (type) {
    case kDrawDiscount:
      return "GEM_PURCHASED";
    case kDrawTen:
      return status.Medal < 10 ? "GEM" : "GACHA_MEDAL";
    case kDrawOne:
      return status.Medal < 1 ? "GEM" : "GACHA_MEDAL";
    default:
      return {};
  }
}

// Rarity 5 and above is Rare2, exactly 4 is Rare1, and the rest is Normal.
RarityClass ToRarity(const GachaResult::Present& prize) {
  if (prize.Rarity >= kRare2Rarity) return RarityClass::Rare2;
  if (prize.Rarity == kRare1Rarity) return RarityClass::Rare1;
  return RarityClass::Normal;
}

ItemType ToItemType(const Present& present) {
  if (present.Type == CardString) return ItemType::Card;
  if (present.Type == AvatarString) return ItemType::Avatar;
  LogWarning("The present {} is of the kind \"{}\", which no gacha gives", present.Code,
             present.Type);
  return ItemType::Bad;
}

// Needs gacha.master to be set, since the code is looked up there.
ItemType ToItemType(const Gacha& gacha, const std::string& presentCode) {
  const Present* present = gacha.master->FindPresent(presentCode);
  if (!present) {
    LogWarning("present/mst has no prize {}", presentCode);
    return ItemType::Bad;
  }
  return ToItemType(*present);
}

int PresentBoxTabFor(const GachaResult& result) {
  int cards = 0;
  int avatars = 0;
  int others = 0;
  for (const GachaResult::Present& prize : result.Presents) {
    const Present* present = result.gacha->master->FindPresent(prize.GivePresentCode);
    // A prize missing from the masters gets no type and so counts among the others.
    const std::string type = present ? present->Type : std::string();
    if (type == CardString) {
      ++cards;
    } else if (type == AvatarString) {
      ++avatars;
    } else {
      ++others;
    }
  }
  // Ties favour cards, then avatar items: 4 cards, 4 avatars and 2 others give 1, while 2, 4 and 4
  // give 2, and 3, 3 and 4 give 0. An empty result gives 1.
  if (cards >= avatars && cards >= others) return 1;
  if (avatars < others) return 0;
  return 2;
}

// A rarity of 0 or less gets no stars, just the number.
std::string RarityLabel(int64_t rarity) {
  std::string stars;
  for (int64_t star = 0; star < rarity; ++star) stars += "★";
  return stars + std::to_string(rarity);
}

void SetGachaStatusText(const UserStatus& status, const StatusTexts& texts) {
  SetText(texts.gemFree, Thousands(status.PointFree));
  SetText(texts.gemPurchased, Thousands(status.PointPurchased));
  // The limited part is a sum that takes no gacha code, unlike the per-gacha counts used for
  // paying.
  SetText(texts.gold, CountWithLimited(status.MedalOver4, status.GetUserLimitedMedalOver4Sum()));
  SetText(texts.medal, CountWithLimited(status.Medal, status.GetUserLimitedMedalSum()));
}

void BindButtonTexts(const DrawButtonTexts& texts, const Gacha& gacha, const UserStatus& status) {
  const std::string gem = Localize("GEM");
  SetText(texts.oneText1, Localize("GACHA_PLAY_BUTTON_1", "1"));
  SetText(texts.oneText2, Localize("GACHA_PLAY_BUTTON_2", gem, gacha.Price.One));
  SetText(texts.tenText1, Localize("GACHA_PLAY_BUTTON_1", "10"));
  SetText(texts.tenText2, Localize("GACHA_PLAY_BUTTON_2", gem, gacha.Price.Ten));
  const bool isFree = gacha.FreeFlg;
  SetText(texts.discountText1,
          Localize(isFree ? "GACHA_PLAY_BUTTON_FREE_1" : "GACHA_PLAY_BUTTON_DISCOUNT_1"));
  SetText(texts.discountText2,
          Localize(isFree ? "GACHA_PLAY_BUTTON_FREE_2" : "GACHA_PLAY_BUTTON_DISCOUNT_2",
                   gacha.Price.Discount));
  SetText(texts.discountText3, Localize(isFree ? "GACHA_FREE_0" : "GACHA_DISCOUNT_0"));

  // Medals replace the gem texts set above. One medal, ordinary or limited, changes the single
  // button, but the ten button changes only from 10 ordinary medals on.
  if (status.Medal > 0 || HoldsLimitedMedal(gacha, status)) {
    const std::string medal = Localize("GACHA_MEDAL");
    SetText(texts.oneText2, Localize("GACHA_PLAY_BUTTON_2", medal, "1"));
    if (status.Medal > 9) SetText(texts.tenText2, Localize("GACHA_PLAY_BUTTON_2", medal, "10"));
  }

  // All three icons go off first, so that binding again leaves no old one lit. At most one is then
  // lit, limited over-4 before limited as in GetPayment, and the general over-4 icon last and
  // outside event gachas only.
  SetActive(texts.iconMedalOver4, false);
  SetActive(texts.iconLimitedMedal, false);
  SetActive(texts.iconLimitedMedalOver4, false);
  if (status.GetUserLimitedMedalOver4Count(gacha.Code) > 0) {
    SetActive(texts.iconLimitedMedalOver4, true);
  } else if (status.GetUserLimitedMedalCount(gacha.Code) > 0) {
    SetActive(texts.iconLimitedMedal, true);
  } else if (status.MedalOver4 >= 1 && !gacha.EventFlg) {
    SetActive(texts.iconMedalOver4, true);
  }
}

}  // namespace meridian::gacha
