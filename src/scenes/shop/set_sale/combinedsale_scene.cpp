/*
 * Builds the set sale screen as one column, banners first and then a block of bundle cells for
 * each sale, and carries a tap on a cell through to a purchase. Start loads the pictures and then
 * the data, builds the column, and reveals the screen last. Cells keep a reference to the
 * controller, from which they take the sale pictures and to which they report taps. After a
 * purchase the same Load runs again and, if it succeeds, the column is rebuilt from scratch, so a
 * cell does not outlive a successful reload.
 */
#include "scenes/shop/set_sale/combinedsale_scene.h"

#include "core/actions/action_runner.h"
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/text/date_time.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "scenes/shop/shop_entries.h"
#include "scenes/shop/shop_scene.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::shop::set_sale {
namespace {

constexpr float kCellHeightWithoutEnd = 226;
constexpr int kPresentBoxItemTab = 0;

std::string TwoDigits(int number) { return FormatNumber(number, "D2"); }

// The cell and the purchase plan both get their picture's path here: sale S1 and bundle B2 give
// "S1/thumbnail/B2.png".
std::string GetThumbnail(const std::string& saleCode, const std::string& bundleCode) {
  return saleCode + "/thumbnail/" + bundleCode + ".png";
}

}  // namespace

MERIDIAN_COMPONENT(ItemCellController);
MERIDIAN_COMPONENT(SetListController);
MERIDIAN_COMPONENT(CombinedsaleBannerCell);
MERIDIAN_COMPONENT(CombinedsaleController);

void ItemCellController::Describe(Schema<ItemCellController>& schema) {
  using Self = ItemCellController;
  schema.Optional("_thumbnail", &Self::_thumbnail);
  schema.Optional("_title", &Self::_title);
  schema.Optional("_description", &Self::_description);
  schema.Optional("_limitCount", &Self::_limitCount);
  schema.Optional("_price", &Self::_price);
  schema.Optional("_periodEnd", &Self::_periodEnd);
  schema.Optional("_line", &Self::_line);
  schema.Handler("OnButton", &Self::OnButton);
}

// The cell keeps its own copy of the bundle, because OnButton needs it long after this call. The
// widgets are optional, so each is checked before use.
void ItemCellController::SetupItemCell(const CombinedsaleItemList& bundle,
                                       const std::string& saleCode,
                                       Ref<CombinedsaleController> controller) {
  _bundle = bundle;
  _controller = controller;
  if (_thumbnail) {
    LoadPicture(_thumbnail, controller->GetSalePictures(),
                GetThumbnail(saleCode, bundle.combinedsaleItemCd));
  }
  if (_title) _title->SetText(bundle.itemName);
  if (_description) _description->SetText(bundle.description);
  // Shows the whole limit, not what is left of it.
  if (_limitCount) {
    _limitCount->Object().SetActive(bundle.IsLimited());
    _limitCount->SetText(Localize("SALE_LIMIT_COUNT1", bundle.buyLimit));
  }
  if (_price)
    _price->SetText(FormatPrice(bundle.ToOffer().GetCurrency(), bundle.ToOffer().GetUnitPrice()));
  // An end of 0 means that the bundle has no closing time. Its period and line are then hidden and
  // the cell is set to the fixed height; with an end, the cell keeps the height it was created
  // with.
  const bool hasEnd = bundle.end != 0;
  if (_periodEnd) {
    _periodEnd->Object().SetActive(hasEnd);
    if (hasEnd) {
      const DateTime end = UnixTime::FromUnixTime(bundle.end);
      _periodEnd->SetText(Localize("LABEL_SALE_PERIOD", end.Year(), end.Month(), end.Day(),
                                   TwoDigits(end.Hour()), TwoDigits(end.Minute())));
    }
  }
  if (_line) _line->SetActive(hasEnd);
  if (!hasEnd) Object().SetSize({Object().GetSize().x, kCellHeightWithoutEnd});
}

void ItemCellController::OnButton() { _controller->OnClickDetail(_bundle); }

void SetListController::Describe(Schema<SetListController>& schema) {
  using Self = SetListController;
  schema.Field("_headline", &Self::_headline);
  schema.Field("_description", &Self::_description);
  schema.Field("_listRectTransform", &Self::_listRectTransform);
  schema.Field("_itemCell", &Self::_itemCell);
}

// Adds cells without removing earlier ones, so it expects a freshly made block and a single call.
void SetListController::SetupSetList(const ShopListCombinedsale& sale,
                                     Ref<CombinedsaleController> controller) {
  LoadPicture(_headline, controller->GetSalePictures(), sale.combinedsaleCd + "/headline.png");
  _description->SetText(sale.description);
  _description->Object().SetActive(!sale.description.empty());
  for (const CombinedsaleItemList& bundle : sale.combinedsaleItemList) {
    const auto cell = _itemCell.Instantiate<ItemCellController>(_listRectTransform);
    cell->Object().SetName(std::to_string(bundle.orderNo) + ":" + bundle.itemCd + ":" +
                           bundle.itemName);
    cell->SetupItemCell(bundle, sale.combinedsaleCd, controller);
  }
}

void CombinedsaleBannerCell::Describe(Schema<CombinedsaleBannerCell>& schema) {
  using Self = CombinedsaleBannerCell;
  schema.Field("_image", &Self::_image);
  schema.Field("_description", &Self::_description);
  schema.Field("_limit", &Self::_limit);
  schema.Field("_limitText", &Self::_limitText);
  schema.Field("_inSessionText", &Self::_inSessionText);
  schema.Optional("_bannerAppealAnim01", &Self::_bannerAppealAnim01);
  schema.Handler("OnPressContents", &Self::OnPressContents);
}

void CombinedsaleBannerCell::UpdateContent(const Banner& banner,
                                           const PackageTextureBanner& pictures) {
  _banner = banner;
  _description->SetText(banner.Description);
  // Exactly one of the two shows: the limit or the in-session text. In the latter case
  // ToLimitFormat gives an empty string.
  _limit->SetActive(!banner.InDefilePeriod());
  _inSessionText->SetActive(banner.InDefilePeriod());
  _limitText->SetText(banner.ToLimitFormat());
  if (_bannerAppealAnim01) _bannerAppealAnim01->SetActive(banner.ImportantFlg != 0);
  LoadPicture(_image, pictures, "banner/" + banner.Code + "_0.png");
}

void CombinedsaleBannerCell::OnPressContents() {
  ActionRunner::Run({_banner.SceneName, _banner.SceneParams}, *this);
}

void CombinedsaleController::Describe(Schema<CombinedsaleController>& schema) {
  using Self = CombinedsaleController;
  schema.Field("_scrollContent", &Self::_scrollContent);
  schema.Field("_scrollListView", &Self::_scrollListView);
  schema.Field("_attention", &Self::_attention);
  schema.Field("_setList", &Self::_setList);
  schema.Field("_separator", &Self::_separator);
  schema.Field("_bannerListCell", &Self::_bannerListCell);
}

Routine CombinedsaleController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_salePictures, _bannerPictures})) co_return;
  // Without a parameter, or with an empty code, _code stays unset and BuildSales does not narrow
  // the list to one sale.
  if (const auto param = GetSceneParam<CombinedsaleEntry::SceneParam>()) {
    if (!param->code.empty()) _code = param->code;
  }
  if (!co_await Load()) co_return;  // A notice leads back to the title.
  SetupScrollListView();
  co_await SetUpHeader("COMBINED_SALE_TITLE");
  // Whichever screen opened the sale, its way back is the shop menu.
  UIManager::Instance().Header()->SetOnClickBack([] { ShopScene::ChangeScene(); });
  Reveal();
}

// Fetches the player's data and the masters together, and judges banners and sales by the one
// timestamp of the user reply. On failure nothing has been assigned yet, so the previous status,
// banners and sales remain.
Task<bool> CombinedsaleController::Load() {
  const auto replies = co_await RequestUserAndMaster(
      this, {"user/statusmin", {"shop/listcombinedsale", {{"sale_mst_type", 0}}}, "banner/list"},
      {"shop/combinedsale"});
  if (!replies) co_return false;
  const int64_t now = replies->user.GetTimestamp();
  _userStatus = UserStatus::FromJson(replies->user.GetObject("user/statusmin"), now);
  _banners = Banner::Make(replies->user.GetObject("banner/list"), now);
  _sales = BuildSales(replies->user.GetObject("shop/listcombinedsale"),
                      replies->master.GetRows("shop/combinedsale"), _code, now);
  co_return true;
}

// Clears the column first, since this also runs after a purchase. Separators go only between
// sales: three sales get two.
void CombinedsaleController::SetupScrollListView() {
  DestroyAllChildren(_scrollContent);
  for (const Banner& banner : _banners) {
    _bannerListCell.Instantiate<CombinedsaleBannerCell>(_scrollContent)
        ->UpdateContent(banner, _bannerPictures);
  }
  for (size_t index = 0; index < _sales.size(); ++index) {
    const ShopListCombinedsale& sale = _sales[index];
    const auto block = _setList.Instantiate<SetListController>(_scrollContent);
    block->Object().SetName(sale.combinedsaleCd + ":" + sale.saleName);
    block->SetupSetList(sale, this);
    if (index + 1 < _sales.size()) _separator.Instantiate(_scrollContent);
  }
  _attention->SetActive(_sales.empty());
  _scrollListView->SetActive(!_sales.empty());
}

void CombinedsaleController::OnClickDetail(const CombinedsaleItemList& bundle) {
  StartRoutine(Purchase(bundle));
}

// Takes the bundle by value: this is a coroutine, and the cell whose copy was passed in is
// destroyed when the reload rebuilds the column.
Routine CombinedsaleController::Purchase(CombinedsaleItemList bundle) {
  PurchasePlan plan{.offer = bundle.ToOffer(), .status = _userStatus};
  plan.package = _salePictures;
  // The change rows of this shop write plain digits.
  plan.changeDigits = formats::Digits::Plain;
  // The picture's path needs the code of the sale, which the bundle is not built with, so the sale
  // is found again through the shop item code. If several bundles match, the last one decides; if
  // none does, the picture is left as the plan had it.
  for (const ShopListCombinedsale& sale : _sales) {
    for (const CombinedsaleItemList& each : sale.combinedsaleItemList) {
      if (each.shopItemCd == bundle.shopItemCd) {
        plan.picture = GetThumbnail(sale.combinedsaleCd, each.combinedsaleItemCd);
      }
    }
  }
  plan.wayOutKey = "COMBINED_SALE_GO_PRESENT_BOX";
  plan.wayOut = [] { PresentBoxEntry::ChangeScene(kPresentBoxItemTab); };
  const PurchaseResult result = co_await RunPurchase(this, std::move(plan));
  // The data is reloaded only after a purchase that stays on this scene.
  if (!result.bought || result.isLeaving) co_return;
  // Taken before the reload, so that the status after the purchase is kept even if Load fails.
  _userStatus = result.status;
  co_await ReloadData();
}

// Input is shut off while the replies are awaited, so that a tap does not start a purchase from
// data about to be replaced. A failed load leaves the old column standing.
Routine CombinedsaleController::ReloadData() {
  UIManager::Instance().InputNG();
  const bool loaded = co_await Load();
  // Input comes back whatever the reload found, a sale or none.
  UIManager::Instance().InputOK();
  if (loaded) SetupScrollListView();
}

}  // namespace meridian::shop::set_sale
