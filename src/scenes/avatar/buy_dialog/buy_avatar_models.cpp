/*
 * Turns the rows of the replies into typed models and makes the decisions of the avatar purchase
 * without touching the screen. `BuildInfo` comes first and gathers the item, the balances and, for
 * a full closet, the room to buy with it. The functions that list rows and check the payment then
 * work from that state and the same closet flag, so that what is shown, charged and reported
 * agrees. Nothing is kept between calls; the results depend on the arguments alone.
 */
#include "scenes/avatar/buy_dialog/buy_avatar_models.h"

#include "foundation/log.h"

namespace meridian::buy_avatar {
namespace {

// Flags arrive as numbers; any value but 0 is true, and a missing key is false.
bool IsFlag(const JsonObject& row, const std::string& key) { return row.GetAsLong(key) != 0; }

// With start 100 and end 200, a row is on sale at 100 and at 200 but not at 201. With end 0 it is
// on sale from 100 on.
bool IsOnSale(const JsonObject& row, int64_t now) {
  const int64_t end = row.GetAsLong("end");
  return row.GetAsLong("start") <= now && (end == 0 || now <= end);
}

}  // namespace

AvatarItem AvatarItem::Create(const JsonObject& row) {
  // An empty keeper code becomes no value, so callers need not compare with an empty text.
  const std::string keeper = row.GetAsString("chara_cd");
  return {.Code = row.GetAsString("avatar_item_cd"),
          .ItemCode = row.GetAsString("item_cd"),
          .Name = row.GetAsString("item_name"),
          .Rarity = row.GetAsLong("rarity"),
          .CharmValue = row.GetAsLong("charm_value"),
          .Description = row.GetAsString("description"),
          .GetSituation = row.GetAsString("get_situation"),
          .ItemCategoryCode = row.GetAsString("item_category_cd"),
          .ItemCategoryName = row.GetAsString("item_category_name"),
          .ExclusiveCharaCode = keeper.empty() ? std::nullopt : std::optional(keeper),
          .NotCountFlag = IsFlag(row, "not_count_flg"),
          .InitEquipFlag = IsFlag(row, "init_equip_flg"),
          .StartAt = row.GetAsLong("start"),
          .EndAt = row.GetAsLong("end"),
          .GoldPrice = row.GetAsLong("gold_price"),
          .PointPrice = row.GetAsLong("point_price"),
          .ShopItemCode = row.GetAsString("shop_item_cd"),
          .ShopDescription = row.GetAsString("shop_description"),
          .ShopStartAt = row.GetAsLong("shop_start"),
          .ShopEndAt = row.GetAsLong("shop_end")};
}

// The name and description are those of the shop entry, under keys of their own, not the item's
// `item_name`.
ShopItem ShopItem::Create(const JsonObject& row) {
  return {.ShopItemCode = row.GetAsString("shop_item_cd"),
          .ItemCode = row.GetAsString("item_cd"),
          .Name = row.GetAsString("shop_item_name"),
          .Description = row.GetAsString("shop_item_description"),
          .PointPrice = row.GetAsLong("point_price"),
          .GoldPrice = row.GetAsLong("gold_price"),
          .ItemEffect = row.GetAsLong("item_effect")};
}

// `avatar_p` and `room_avatar_max` are the new totals that the result dialog sets against the
// earlier status.
ShoppingResult ShoppingResult::Create(const JsonObject& data) {
  return {.Point = data.GetAsLong("point"),
          .Gold = data.GetAsLong("gold"),
          .ItemCode = data.GetAsString("item_cd"),
          .Amount = data.GetAsLong("item_count"),
          .UserAvatarId = data.GetAsLong("user_avatar_id"),
          .CharmValue = data.GetAsLong("avatar_p"),
          .TotalMinigamePoint = data.GetAsLong("minigame_p"),
          .Stamina = data.GetAsLong("stamina_p"),
          .LoveP1 = data.GetAsLong("love_p1"),
          .LoveP2 = data.GetAsLong("love_p2"),
          .AvatarCapacity = data.GetAsLong("room_avatar_max")};
}

std::optional<JsonObject> ChooseClosetRow(const std::vector<JsonObject>& shopRows, int64_t now) {
  std::optional<JsonObject> chosen;
  for (const JsonObject& row : shopRows) {
    if (!IsOnSale(row, now)) continue;
    if (row.GetAsString("shop_category_name") != AvatarStorageUpItemCategoryName) continue;
    // The strict comparison keeps the first of equals: effects of 10, 5 and 5 choose the second
    // row.
    if (!chosen || row.GetAsLong("item_effect") < chosen->GetAsLong("item_effect")) chosen = row;
  }
  return chosen;
}

// Checks the item, then the status, then the room, and reports the first that is missing. Exactly
// one of `info` and `problem` is filled.
InfoOrProblem BuildInfo(const std::vector<JsonObject>& avatarRows,
                        const std::vector<JsonObject>& shopRows, const JsonObject& status,
                        const std::string& avatarItemCode, int64_t now) {
  // Points into `avatarRows`, which stays unchanged during the call. The first row with the code
  // wins.
  const JsonObject* avatar = nullptr;
  for (const JsonObject& row : avatarRows) {
    if (row.GetAsString("avatar_item_cd") == avatarItemCode) {
      avatar = &row;
      break;
    }
  }
  if (!avatar) return {.problem = "can not found avatar"};
  if (status.empty()) return {.problem = "can not find user status"};
  BuyAvatarInfo info{.Avatar = AvatarItem::Create(*avatar),
                     .Status = shop::UserStatus::FromJson(status, now)};
  // With 50 places and 50 avatars, 50 is less than 51 and a room is needed; with 49 avatars it is
  // not. A full closet with no room on sale stops the whole purchase.
  if (info.IsClosetFull()) {
    const auto closet = ChooseClosetRow(shopRows, now);
    if (!closet) return {.problem = "can not find shop close "};
    info.Closet = ShopItem::Create(*closet);
  }
  return {.info = std::move(info)};
}

// Each list has one price row and one button row. A full closet adds its change before the price
// and the room itself after it.
std::vector<BuyRow> ListBuyRows(bool isClosetFull, bool isPointOnly) {
  std::vector<BuyRow> rows{BuyRow::AvatarThumbnail, BuyRow::CharmValueChange};
  if (isClosetFull) rows.push_back(BuyRow::ClosetChange);
  rows.push_back(isPointOnly ? BuyRow::PointPriceOnly : BuyRow::GoldAndPointPrice);
  if (isClosetFull) {
    rows.push_back(BuyRow::Closet);
    rows.push_back(isPointOnly ? BuyRow::ClosetPointButton : BuyRow::ClosetGoldAndPointButton);
  } else {
    rows.push_back(isPointOnly ? BuyRow::PointButton : BuyRow::GoldAndPointButton);
  }
  return rows;
}

// Suppose an item costs 300 gems or 2000 gold, the room 100 gems, and the player has 350 gems and
// 2500 gold. Paying in gems fails with 400 required, while paying in gold succeeds. `required` is
// the whole amount, not the gap, and a balance equal to it is enough.
PaymentCheck CheckPayment(const BuyAvatarInfo& info, PaymentMethod method, bool withCloset) {
  const int64_t closetPrice = withCloset && info.Closet ? info.Closet->PointPrice : 0;
  if (method == PaymentMethod::Point) {
    const int64_t total = info.Avatar.PointPrice + closetPrice;
    if (info.Status.point < total) return {.shortOf = PaymentMethod::Point, .required = total};
    return {.canBuy = true};
  }
  // The room is always paid in gems.
  if (withCloset && info.Status.point < closetPrice) {
    return {.shortOf = PaymentMethod::Point, .required = closetPrice};
  }
  // Reached only once the gems for the room suffice, so a player short of both hears of the gems
  // first.
  if (info.Status.gold < info.Avatar.GoldPrice) {
    return {.shortOf = PaymentMethod::Gold, .required = info.Avatar.GoldPrice};
  }
  return {.canBuy = true};
}

// A purchase with room shows the gem change even when the item was paid in gold, since gems paid
// for the room. Without room, only the currency used is shown.
std::vector<ResultRow> ListResultRows(PaymentMethod method, bool withCloset,
                                      bool avatarChangeButton) {
  std::vector<ResultRow> rows{ResultRow::LeadText, ResultRow::CharaMessage, ResultRow::CharmChange};
  if (withCloset) {
    rows.push_back(ResultRow::ClosetChange);
    rows.push_back(ResultRow::PointChange);
    if (method == PaymentMethod::Gold) rows.push_back(ResultRow::GoldChange);
  } else {
    rows.push_back(method == PaymentMethod::Point ? ResultRow::PointChange : ResultRow::GoldChange);
  }
  if (avatarChangeButton) rows.push_back(ResultRow::AvatarChange);
  return rows;
}

// The code is the keeper's number times 1000 plus the section's cue: keeper 7 gives 7128 for
// "shop" and 7109 for "avatar_changed".
std::optional<std::string> FindVoiceCode(const std::string& section, const std::string& charaCode) {
  int cue = 0;
  if (section == "shop") cue = 128;
  if (section == "avatar_changed") cue = 109;
  // 0 stands for a section that is not known.
  if (cue == 0) return std::nullopt;
  for (int keeper = 1; keeper <= 12; ++keeper) {
    // Compared as text, so "7" matches but "07" does not.
    if (std::to_string(keeper) == charaCode) return std::to_string(keeper * 1000 + cue);
  }
  return std::nullopt;
}

}  // namespace meridian::buy_avatar
