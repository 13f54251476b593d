#pragma once

#include <string>

#include "platform/scene/ref.h"
#include "scenes/gacha/lottery/gacha_models.h"

// What a draw costs, whether it can be paid and with what, and the texts that say so.
namespace meridian {

class GameObject;
class Text;

namespace gacha {

enum class ItemType { Bad = -1, Card = 1, Avatar = 2 };
/// How grand a prize's reveal is.
enum class RarityClass { Normal = 0, Rare1 = 1, Rare2 = 2 };
enum class CountType { Bad = -1, One = 1, Ten = 10 };

inline constexpr char CardString[] = "card";
inline constexpr char AvatarString[] = "avatar";
inline constexpr int kDrawOne = 1;
inline constexpr int kDrawTen = 10;
inline constexpr int kDrawDiscount = 99;

/// What the confirmation shows as paid: the text of what pays, how many the player holds, and
/// what the draw takes of it. `shown` is false for a free draw, which shows no balance.
struct Payment {
  std::string textKey;
  int64_t before = 0;
  int64_t cost = 0;
  bool shown = true;
};

/// The labels and icons of a set of draw buttons.
struct DrawButtonTexts {
  Ref<Text> oneText1, oneText2, tenText1, tenText2;
  Ref<Text> discountText1, discountText2, discountText3;
  Ref<GameObject> iconMedalOver4, iconLimitedMedal, iconLimitedMedalOver4;
};

struct StatusTexts {
  Ref<Text> gemFree, gemPurchased, gold, medal;
};

/// The "gacha_play_type" of a draw: "one", "over4", "ten", "free", "discount", or "xxx".
std::string PlayCountFormat(int type, const Gacha& gacha, const UserStatus& status);
bool CanPlayGacha(const Gacha& gacha, const UserStatus& status, int type);
/// A single draw of a player with over-4 medals first asks which medal to spend.
bool IsOpenSelectOver4Modal(int type, const Gacha& gacha, const UserStatus& status);
float ShortPlayGemCount(const Gacha& gacha, const UserStatus& status, int type);
Payment GetPayment(int type, const Gacha& gacha, const UserStatus& status);
/// The text key of what is short in the gem-shortage dialog.
std::string GetShortageKey(int type, const UserStatus& status);

RarityClass ToRarity(const GachaResult::Present& prize);
/// `Bad`, with a warning, for a present that is neither card nor avatar item.
ItemType ToItemType(const Present& present);
/// The type of the master present of a prize, or `Bad`.
ItemType ToItemType(const Gacha& gacha, const std::string& presentCode);

/// The present box tab (0 items, 1 cards, 2 avatar items) for what a draw gave: cards when they
/// are at least as many as either other kind, else avatar items unless the others outnumber them.
int PresentBoxTabFor(const GachaResult& result);

/// "★★★3"
std::string RarityLabel(int64_t rarity);

void SetGachaStatusText(const UserStatus& status, const StatusTexts& texts);
void BindButtonTexts(const DrawButtonTexts& texts, const Gacha& gacha, const UserStatus& status);

}  // namespace gacha
}  // namespace meridian
