/*
 * Checks the closet and avatar purchase rules by feeding small hand-built lists, statuses and JSON
 * rows to plain functions and comparing what comes back. The closet tests cover what a tab lists,
 * what a sale yields, what the shop offers and in which order, and what a keeper wears after a
 * reset. The purchase tests follow one purchase from the choice of a room, through the rows of the
 * dialog and the payment check, to the rows of the result. Each test builds its own data, so they
 * can run in any order, and the current time is passed in as a number.
 */
#include <gmock/gmock.h>

#include "scenes/avatar/buy_dialog/buy_avatar_models.h"
#include "scenes/avatar/closet/closet_rules.h"
#include "ui/views/paged_list.h"

namespace meridian::avatar {
namespace {

using buy_avatar::BuyRow;
using buy_avatar::PaymentMethod;
using buy_avatar::ResultRow;
using testing::ElementsAre;

// Builds an item whose code and type both derive from its category: id 1 in "mav_06" gets the code
// "mav_06_1" and the type "mav". An empty keeper marks an item shared by the keepers.
UserAvatarItemRef Owned(int64_t id, std::string category, int charm = 0, bool isDefault = false,
                        std::string keeper = "") {
  auto item = std::make_shared<UserAvatarItem>();
  item->UserItemId = id;
  item->AvatarItemCd = category + "_" + std::to_string(id);
  item->ItemCategoryCd = category;
  item->AvatarType = category.substr(0, 3);
  item->CharmValue = charm;
  item->InitEquipFlg = isDefault;
  item->CharaCd = std::move(keeper);
  return item;
}

// Returns the members by value, so the row outlives the temporary parsed document.
JsonObject Row(std::string_view json) { return Json::Parse(json).Members(); }

TEST(ClosetRules, ATabListsItsTypeWithoutDefaultsInPagesOfSixteen) {
  UserAvatarList owned;
  for (int64_t id = 1; id <= 17; ++id) owned.push_back(Owned(id, "mav_06"));
  // Items 18 and 19 must both drop out, one as a default and one for its type, which leaves 17 of
  // the 19.
  owned.push_back(Owned(18, "mav_06", 0, true));
  owned.push_back(Owned(19, "pav_04"));
  const UserAvatarList listed = ListClosetItems(owned, "mav");
  // Stops the test on a wrong size, because the loop below takes iterators up to 17 items past the
  // beginning.
  ASSERT_EQ(listed.size(), 17u);
  PagedList<UserAvatarItemRef> pages(16);
  // Sixteen items just fill a page, the seventeenth opens a second one, and an empty list still
  // counts one page.
  for (const auto& [count, expectedPages] : {std::pair{16, 1}, {17, 2}, {0, 1}}) {
    pages.SetItems(UserAvatarList(listed.begin(), listed.begin() + count));
    EXPECT_EQ(pages.CountPages(), expectedPages) << count;
  }
  // An unknown type yields an empty list of codes instead of an error, so callers must check
  // before taking the first one.
  EXPECT_THAT(ListClosetFilterCodes("pav").front(), "pav_02");
  EXPECT_TRUE(ListClosetFilterCodes("xyz").empty());
}

TEST(ClosetRules, ASaleRaisesGoldAndLowersCharmByTheSumOfTheMarkedItems) {
  shop::UserStatus status;
  status.avatarPoint = 500;
  status.gold = 10'000'000'000;  // Beyond 32 bits.
  // The charm values 10 and 25 add up to 35, which is taken from 500 charm and added to the gold.
  // The same sum serves both figures.
  const SaleFigures figures = ReckonSale({Owned(1, "mav_06", 10), Owned(2, "mav_07", 25)}, status);
  EXPECT_EQ(figures.count, 2);
  EXPECT_EQ(figures.beforeCharm, 500);
  EXPECT_EQ(figures.afterCharm, 465);
  EXPECT_EQ(figures.afterGold, 10'000'000'035);
}

TEST(ClosetRules, TheShopsSellWhatHasStartedAndNotEndedInTheChosenOrder) {
  const int64_t now = 1000;
  // Each row tests one condition at time 1000. Row a starts at that very second and counts, while
  // b ends at it and does not. Row c has no shop code and d is not shown. Rows e and f carry no
  // end and stay on sale.
  const std::vector<JsonObject> rows{
      Row(R"({"avatar_item_cd": "a", "shop_item_cd": "s_a", "show_flg": 1, "shop_start": 1000,
              "charm_value": 30, "gold_price": 100})"),
      Row(R"({"avatar_item_cd": "b", "shop_item_cd": "s_b", "show_flg": 1, "shop_start": 10,
              "shop_end": 1000, "charm_value": 50})"),
      Row(R"({"avatar_item_cd": "c", "shop_item_cd": "", "show_flg": 1})"),
      Row(R"({"avatar_item_cd": "d", "shop_item_cd": "s_d", "show_flg": 0})"),
      Row(R"({"avatar_item_cd": "e", "shop_item_cd": "s_e", "show_flg": 1, "shop_start": 20,
              "charm_value": 30})"),
      Row(R"({"avatar_item_cd": "f", "shop_item_cd": "s_f", "show_flg": 1, "shop_start": 5,
              "charm_value": 70})"),
  };
  // The end is exclusive here, unlike the end of a closet room in ChooseClosetRow, where the last
  // second still sells.
  const std::vector<AvatarItem> onSale = ListShopItems(rows, now);
  const auto codes = [](const std::vector<AvatarItem>& items) {
    std::vector<std::string> codes;
    for (const AvatarItem& item : items) codes.push_back(item.AvatarItemCd);
    return codes;
  };
  EXPECT_THAT(codes(onSale), ElementsAre("a", "e", "f"));
  // The starts of a, e and f are 1000, 20 and 5, so order 1 is expected to give the exact reverse
  // of order 0.
  EXPECT_THAT(codes(SortShopItems(onSale, 0, false)), ElementsAre("a", "e", "f"));
  EXPECT_THAT(codes(SortShopItems(onSale, 1, false)), ElementsAre("f", "e", "a"));
  // Equal charm keeps the master's order.
  EXPECT_THAT(codes(SortShopItems(onSale, 2, false)), ElementsAre("f", "a", "e"));
  // Order 3 runs by rising charm: a and e tie at 30 and keep their places, then comes f with 70.
  EXPECT_THAT(codes(SortShopItems(onSale, 3, false)), ElementsAre("a", "e", "f"));
  // The flag narrows the list to a, the one row with a gold price. The unknown order 9 must still
  // return a list.
  EXPECT_THAT(codes(SortShopItems(onSale, 9, true)), ElementsAre("a"));
}

TEST(ClosetRules, TheCompanionIsTheFirstRealKeeper) {
  shop::UserStatus status;
  // The codes "1000" and "1001" and the empty string are not real keepers. The avatar's keeper is
  // tried first, then the status's own, and "1" is the last resort.
  for (const auto& [avatarChara, chara, expected] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {"1000", "5", "5"}, {"3", "5", "3"}, {"1000", "1001", "1"}, {"", "", "1"}}) {
    status.avatarCharaCd = avatarChara;
    status.charaCd = chara;
    EXPECT_EQ(GetCompanionCharaCode(status), expected) << avatarChara << " " << chara;
  }
}

TEST(ClosetRules, AKeepersResetWearsHisDefaultsAndTheSharedOnesWhereTheOldBodyStood) {
  const UserAvatarList items{Owned(1, "pav_01", 0, true, "1"), Owned(2, "pav_01", 0, true, "2"),
                             Owned(3, "pav_06", 0, true), Owned(4, "pav_04", 0, false),
                             Owned(5, "pav_03", 0, true, "1")};
  // Item 1 is the old body, standing at 42, and item 4 is a worn item that is not a default. Both
  // must come off.
  items[0]->EquipFlg = true;
  items[0]->X = 42;
  items[3]->EquipFlg = true;
  // For keeper "2", item 2 matches by code and item 3 because it names no keeper. Item 5 is a
  // default too, but belongs to keeper "1".
  ApplyPartnerEquipReset(items, "2");
  std::vector<bool> worn;
  for (const auto& item : items) worn.push_back(item->EquipFlg);
  EXPECT_THAT(worn, ElementsAre(false, true, true, false, false));
  // The new body takes over the position of the old one, so the reset has to read it from the item
  // it takes off.
  EXPECT_EQ(items[1]->X, 42);
}

// The avatar purchase.

buy_avatar::BuyAvatarInfo Info(int64_t held, int64_t capacity, int64_t gems, int64_t gold) {
  buy_avatar::BuyAvatarInfo info;
  info.Avatar.PointPrice = 200;
  info.Avatar.GoldPrice = 1500;
  info.Status.avatarCount = held;
  info.Status.roomAvatarMax = capacity;
  info.Status.point = gems;
  info.Status.gold = gold;
  // Must follow the status fields, since IsClosetFull depends on them. Only a full closet gets a
  // room, here for 100 gems on top of the avatar's price.
  if (info.IsClosetFull()) info.Closet = buy_avatar::ShopItem{.PointPrice = 100, .ItemEffect = 10};
  return info;
}

TEST(BuyAvatar, AFullClosetOffersOnlyPurchasesWithItsRoom) {
  EXPECT_THAT(
      buy_avatar::ListBuyRows(true, false),
      ElementsAre(BuyRow::AvatarThumbnail, BuyRow::CharmValueChange, BuyRow::ClosetChange,
                  BuyRow::GoldAndPointPrice, BuyRow::Closet, BuyRow::ClosetGoldAndPointButton));
  // With space left, the closet rows vanish and the button changes to the one without a room. An
  // avatar sold for gems alone also swaps its price row and button.
  EXPECT_THAT(buy_avatar::ListBuyRows(false, false),
              ElementsAre(BuyRow::AvatarThumbnail, BuyRow::CharmValueChange,
                          BuyRow::GoldAndPointPrice, BuyRow::GoldAndPointButton));
  EXPECT_THAT(buy_avatar::ListBuyRows(false, true),
              ElementsAre(BuyRow::AvatarThumbnail, BuyRow::CharmValueChange, BuyRow::PointPriceOnly,
                          BuyRow::PointButton));
}

TEST(BuyAvatar, PaymentsCheckTheWholePriceAndTheRoomIsPaidInGems) {
  struct Case {
    buy_avatar::BuyAvatarInfo info;
    PaymentMethod method;
    bool canBuy;
    PaymentMethod shortOf;
    int64_t required;
  };
  // With a full closet, gems must cover 200 + 100 = 300, while gold must cover 1500 and still
  // needs 100 gems for the room. So 99 gems fail even beside 5000 gold, and the shortage is named
  // in gems. With 9 of 10 places taken, no gems are needed.
  for (const Case& each : std::vector<Case>{
           {Info(10, 10, 300, 0), PaymentMethod::Point, true, {}, 0},
           {Info(10, 10, 299, 0), PaymentMethod::Point, false, PaymentMethod::Point, 300},
           {Info(10, 10, 99, 5000), PaymentMethod::Gold, false, PaymentMethod::Point, 100},
           {Info(10, 10, 100, 1499), PaymentMethod::Gold, false, PaymentMethod::Gold, 1500},
           {Info(9, 10, 0, 1500), PaymentMethod::Gold, true, {}, 0},
       }) {
    const auto check = buy_avatar::CheckPayment(each.info, each.method, each.info.IsClosetFull());
    EXPECT_EQ(check.canBuy, each.canBuy);
    // The shortage is compared only for refused payments; the table's values for accepted ones are
    // fillers.
    if (each.canBuy) continue;
    EXPECT_EQ(check.shortOf, each.shortOf);
    EXPECT_EQ(check.required, each.required);
  }
}

TEST(BuyAvatar, TheRoomIsNeededOnlyWhenTheClosetIsFullAndIsTheSmallestOnSale) {
  const std::vector<JsonObject> avatars{Row(R"({"avatar_item_cd": "mav_06_004"})")};
  // The row "later" has the smallest effect but has not started, and "other" lacks the storage
  // category, so neither may win.
  const std::vector<JsonObject> shop{
      Row(R"({"shop_item_cd": "big", "shop_category_name": "avatar_storage_up_item",
              "item_effect": 20, "start": 0, "end": 0})"),
      Row(R"({"shop_item_cd": "later", "shop_category_name": "avatar_storage_up_item",
              "item_effect": 1, "start": 2000})"),
      Row(R"({"shop_item_cd": "small", "shop_category_name": "avatar_storage_up_item",
              "item_effect": 10, "start": 0, "end": 1000})"),
      Row(R"({"shop_item_cd": "other", "item_effect": 5})"),
  };
  const JsonObject full = Row(R"({"avatar_count": 10, "room_avatar_max": 10})");
  const JsonObject roomy = Row(R"({"avatar_count": 9, "room_avatar_max": 10})");
  // At 1000 the room "small" is in its last valid second and 10 beats 20. One second later only
  // "big" is left, as its end of 0 means no end.
  EXPECT_EQ(buy_avatar::ChooseClosetRow(shop, 1000)->GetAsString("shop_item_cd"), "small");
  EXPECT_EQ(buy_avatar::ChooseClosetRow(shop, 1001)->GetAsString("shop_item_cd"), "big");

  const auto withRoom = buy_avatar::BuildInfo(avatars, shop, full, "mav_06_004", 1000);
  ASSERT_TRUE(withRoom.info);
  EXPECT_EQ(withRoom.info->Closet->ItemEffect, 10);
  // Without any room on sale, a closet with space still sells.
  EXPECT_TRUE(buy_avatar::BuildInfo(avatars, {}, roomy, "mav_06_004", 1000).info);
  // The problem texts are compared exactly, down to the trailing space, so rewording one breaks
  // these checks.
  EXPECT_EQ(buy_avatar::BuildInfo(avatars, {}, full, "mav_06_004", 1000).problem,
            "can not find shop close ");
  EXPECT_EQ(buy_avatar::BuildInfo(avatars, shop, full, "nothing", 1000).problem,
            "can not found avatar");
  EXPECT_EQ(buy_avatar::BuildInfo(avatars, shop, {}, "mav_06_004", 1000).problem,
            "can not find user status");
}

TEST(BuyAvatar, TheResultListsWhatThePaymentChangedAndTheKeepersVoice) {
  EXPECT_THAT(buy_avatar::ListResultRows(PaymentMethod::Point, false, false),
              ElementsAre(ResultRow::LeadText, ResultRow::CharaMessage, ResultRow::CharmChange,
                          ResultRow::PointChange));
  // Paying in gold with a room changes both balances, because the room itself costs gems.
  EXPECT_THAT(buy_avatar::ListResultRows(PaymentMethod::Gold, true, true),
              ElementsAre(ResultRow::LeadText, ResultRow::CharaMessage, ResultRow::CharmChange,
                          ResultRow::ClosetChange, ResultRow::PointChange, ResultRow::GoldChange,
                          ResultRow::AvatarChange));
  // A voice code is the keeper's code followed by a number for the occasion: "12" and "128" give
  // "12128". Keeper "13" has none, which must come back as an empty result.
  EXPECT_EQ(buy_avatar::FindVoiceCode("shop", "12"), "12128");
  EXPECT_EQ(buy_avatar::FindVoiceCode("avatar_changed", "2"), "2109");
  EXPECT_FALSE(buy_avatar::FindVoiceCode("shop", "13"));
  // The id exceeds 32 bits, so it must stay 64 bits wide from the JSON to the field.
  const auto result =
      buy_avatar::ShoppingResult::Create(Row(R"({"user_avatar_id": 9000000000, "avatar_p": 5})"));
  EXPECT_EQ(result.UserAvatarId, 9'000'000'000);
}

}  // namespace
}  // namespace meridian::avatar
