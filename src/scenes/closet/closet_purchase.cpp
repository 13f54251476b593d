/*
 * Sells room in the closet through the shop's common purchase flow. A caller finds the sales row
 * with FindClosetShopRow and hands it to BuyClosetRoom, which turns it into a plan and leaves the
 * dialogs and the request to shop::RunPurchase. Both change lists pass through NameCapacity on
 * their way to the dialogs.
 */
#include "scenes/closet/closet_purchase.h"

#include "ui/localize.h"

namespace meridian::closet {
namespace {

constexpr char kCapacity[] = "roomAvatarMax";

// Takes the rows by value, so the titles are written into its own copy and no caller's list
// changes.
std::vector<shop::ValueChange> NameCapacity(std::vector<shop::ValueChange> rows) {
  for (shop::ValueChange& row : rows) row.title = Localize("NUMBER_OF_STORED_AVATAR");
  return rows;
}

}  // namespace

Option<JsonObject> FindClosetShopRow(const std::vector<JsonObject>& shopRows) {
  for (const JsonObject& row : shopRows) {
    if (row.GetAsString("item_cd") == ItemCodeCloset) return row;
  }
  return {};
}

Task<shop::PurchaseResult> BuyClosetRoom(Owner owner, const JsonObject& shopRow,
                                         const shop::UserStatus& status, PackageDataRequest items,
                                         std::optional<shop::ShortageTexts> gemShortage,
                                         formats::Digits changeDigits) {
  // Room gained by one purchase unit: an effect of 5 with a count of 2 gives 10. A factor that the
  // row lacks counts as 1, so it leaves the other as it is.
  const int64_t perUnit = shopRow.GetAsLong("item_effect", 1) * shopRow.GetAsLong("item_count", 1);
  shop::PurchasePlan plan{
      .offer = {.shopItemCd = shopRow.GetAsString("shop_item_cd"),
                .name = shopRow.GetAsString("shop_item_name"),
                .description = shopRow.GetAsString("shop_item_description"),
                .pointPrice = shopRow.GetAsLong("point_price"),
                .countCap = shopRow.GetAsLong("one_time_limit_count", 1),
                .totalKey = "CONSUME_COUNT_UNIT"},
      .status = status,
      .package = std::move(items),
      .picture = std::string("thumbnail/") + ItemCodeCloset + ".png",
      .extraParams = {{"buy_closet_flg", 0}},
      .gemShortage = std::move(gemShortage),
      .changeDigits = changeDigits,
  };
  // The status is captured by value: the parameter is only a reference, and the preview must not
  // depend on how long the caller keeps its object.
  plan.previews = [status, perUnit](int count) {
    return NameCapacity(shop::RaiseFields({kCapacity}, status, perUnit, count));
  };
  // The result rows start from the status after the purchase, which the flow passes in, so the
  // earlier status is not captured here.
  plan.results = [perUnit](int count, const shop::UserStatus& after) {
    return NameCapacity(shop::RaisedFields({kCapacity}, after, perUnit, count));
  };
  co_return co_await shop::RunPurchase(std::move(owner), std::move(plan));
}

}  // namespace meridian::closet
