/*
 * Runs the gem shop: it lists the products, sells them through a StorePurchaseFlow and shows the
 * new balance afterwards. Start fetches the products and the player's status in one request, fills
 * the list and only then initializes the flow. A press on a product goes through the consent check
 * for minors before it reaches the flow; the starter pack opens its own scene instead. When the
 * flow reports a grant, both parts are fetched again, the rows are rebuilt and a completion dialog
 * precedes the change of the gem label.
 */
#include "scenes/shop/gem_shop_root_controller.h"

#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/notices/minors/minors.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/shop/gem_shop/store_purchase_flow.h"
#include "scenes/shop/new48sale_controller.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "scenes/shop/shop_scene.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

constexpr float kProductRowHeight = 200;
constexpr float kSaleRowHeight = 140;

/// Pages of the site; {0} is its address.
constexpr char kTermsUrl[] = "{0}policy/agreement_qx_android.html";
constexpr char SikinkessaiURL[] = "{0}sikinkessai/index.html";

IUIManager& Ui() { return UIManager::Instance(); }

/// A page of the site, whose back button returns to the shop.
void OpenPage(std::string_view address, std::string_view titleKey) {
  // The site's address takes the place of {0} in the page's address.
  BasicWebviewController::ChangeScene(
      {.url = Format(address, GetWebviewSiteUrl()),
       .title = Localize(titleKey),
       .onPressBackButton = [] { GemShopRootController::ChangeScene(); }},
      false);
}

}  // namespace

MERIDIAN_COMPONENT(GemListViewController);
MERIDIAN_COMPONENT(GemListViewCell);
MERIDIAN_COMPONENT(GemShopRootController);

float GemListViewController::CellHeightAtIndex(int index) {
  const auto& rows = GetData();
  // An index outside the rows gets the height of a product row instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(rows.size())) return kProductRowHeight;
  return rows[index].IsSaleDisp ? kSaleRowHeight : kProductRowHeight;
}

void GemListViewCell::Describe(Schema<GemListViewCell>& schema) {
  using Self = GemListViewCell;
  schema.Field("_grapArea", &Self::_grapArea);
  schema.Field("_icomImage", &Self::_icomImage);
  schema.Field("_titleLabel", &Self::_titleLabel);
  schema.Field("_descriptionLabel", &Self::_descriptionLabel);
  schema.Field("_button", &Self::_button);
  schema.Field("_buttonText", &Self::_buttonText);
  schema.Handler("OnClickButton", &Self::OnClickButton);
}

void GemListViewCell::UpdateContent(const GemShopData& entry) {
  // Kept as a copy, because OnClickButton runs later and needs the row's callback together with
  // its data.
  _entry = entry;
  const bool header = entry.IsSaleDisp;
  _grapArea->Object().SetActive(header);
  for (GameObject* part : {&_icomImage->Object(), &_titleLabel->Object(),
                           &_descriptionLabel->Object(), &_button->Object()}) {
    // Both kinds of row share one cell, so each part is switched on or off every time; a cell that
    // showed the sale header gets its title and button back when it next shows a product.
    part->SetActive(!header);
  }
  _buttonText->SetText(Localize(entry.IsGoTo ? "NEW48_SALE_GO" : "PURCHASE"));
  const auto controller = Object().GetComponentInParent<GemShopRootController>();
  if (header) {
    LoadPicture(_grapArea, controller->GetPictures(), entry.Picture);
    // A header consists of its picture alone, so the title, description and icon are not filled.
    return;
  }
  _titleLabel->SetText(entry.Title);
  _descriptionLabel->SetText(entry.Description);
  LoadPicture(_icomImage, controller->GetPictures(), entry.Picture);
}

void GemListViewCell::OnClickButton() { _entry.OnButton(); }

void GemShopRootController::Describe(Schema<GemShopRootController>& schema) {
  using Self = GemShopRootController;
  schema.Field("_gemListViewController", &Self::_gemListViewController);
  schema.Field("_gemLabel", &Self::_gemLabel);
  schema.Field("_restoreButton", &Self::_restoreButton);
  schema.Field("_minorsDialog", &Self::_minorsDialog);
  schema.Handler("OnClickRestoreButton", &Self::OnClickRestoreButton);
  schema.Handler("OnClickTermsButton", &Self::OnClickTermsButton);
  schema.Handler("OnClickNotationButton", &Self::OnClickNotationButton);
}

// The flow knows the shop only through this host: how to leave, and what to do once a purchase is
// granted. The grant handler captures this controller and starts a routine on it, so the flow must
// not call it after the controller is gone.
GemShopRootController::GemShopRootController()
    : _flow(std::make_unique<StorePurchaseFlow>(
          StorePurchaseFlow::Host{.leave = &GemShopRootController::Leave,
                                  .onGranted =
                                      [this](bool showCompleteDialog) {
                                        StartRoutine(RequestUserStatusApi(showCompleteDialog));
                                      },
                                  .showsCompleteDialog = true,
                                  .answersRefusals = true})) {}

// Defined in this source, where StorePurchaseFlow is a complete type, as a unique_ptr needs in
// order to delete it.
GemShopRootController::~GemShopRootController() = default;

/// Whatever the shop was opened with, its ways out lead to the shop menu.
void GemShopRootController::Leave() { ShopScene::ChangeScene(); }

Routine GemShopRootController::Start() {
  co_await CoverScreen();
  // Restoring by hand is offered only off Android.
  _restoreButton->SetActive(!Purchaser::IsAndroid());
  if (!co_await LoadPackage({_pictures})) co_return;
  // Has to come before the label and the rows, which read the fields that this request fills.
  if (!co_await RequestUserApi()) co_return;  // A notice leads back to the title.
  SetGemLabel();
  SetGemShopData();
  co_await SetUpHeader("TITLE_GEMSHOP");
  Ui().Header()->SetOnClickBack({this, [] { Leave(); }});
  Reveal();
  // Comes last, when SetGemShopData has given the flow its products and the screen is already
  // revealed.
  co_await _flow->InitializePurchase();
}

// Both fields are set from the same reply, so the rows and the balance belong together. On failure
// neither is touched.
Task<bool> GemShopRootController::RequestUserApi() {
  const auto reply = co_await _flow->Request({"shop/listbillingproduct", "user/statusmin"});
  if (!reply) co_return false;
  _userApiResponse = *reply;
  _userStatus =
      shop::UserStatus::FromJson(reply->GetObject("user/statusmin"), reply->GetTimestamp());
  co_return true;
}

void GemShopRootController::SetGemLabel() {
  _gemLabel->SetText(Localize("TAKE_MAGICSTONE_LABEL", static_cast<int32_t>(_userStatus.point)));
}

// Builds the rows from _userApiResponse alone, so it can run again after a purchase once that
// field holds the newer reply.
void GemShopRootController::SetGemShopData() {
  const JsonObject data = _userApiResponse.GetObject("shop/listbillingproduct");
  const auto products = BillingProduct::ListFrom(data);
  // The flow gets the full list, including a starter pack that the rows below may leave out.
  _flow->SetProducts(products);
  const Callback<const GemShopData&> buy{this, &GemShopRootController::OnClickBilllingButton};
  std::vector<GemShopData> rows;
  if (data.GetAsInt("sale_flg") != 0) {
    // An empty record stands in for the product, since the header sells nothing; the true flag
    // makes the cell show only the picture.
    GemShopData header(BillingProduct::FromJson({}), true, false);
    header.Picture = "thumbnail/sale_header.png";
    header.Callback_ = buy;
    rows.push_back(std::move(header));
  }
  const bool packOffered = data.GetAsInt("new48_flg") != 0;
  for (const BillingProduct& product : products) {
    const bool isPack = product.IsStarterPack();
    // With sale_flg 1, new48_flg 0 and three products of which one is the pack, the list has three
    // rows: the header and the two other products.
    if (isPack && !packOffered) continue;
    // For the pack the last flag changes the button's text, and the callback below leads to its
    // scene instead of a purchase.
    GemShopData row(product, false, isPack);
    row.Callback_ =
        isPack ? Callback<const GemShopData&>{this, &GemShopRootController::OnClickNew48Button}
               : buy;
    row.Picture = "thumbnail/" + product.BillingProductCd + ".png";
    rows.push_back(std::move(row));
  }
  _gemListViewController->LoadData(std::move(rows));
}

void GemShopRootController::OnClickBilllingButton(const GemShopData& entry) {
  // Checked at every press. Without consent the purchase does not start but waits as the entry
  // that ShowMinorsDialog keeps.
  if (!MinorsDialogController::IsAgreed(minors::kMinorEulaVersion)) return ShowMinorsDialog(entry);
  _flow->OnClickBilllingButton(entry);
}

void GemShopRootController::OnClickNew48Button(const GemShopData&) {
  New48saleController::ChangeScene();
}

void GemShopRootController::OnClickRestoreButton() { _flow->OnClickRestoreButton(); }

void GemShopRootController::OnClickTermsButton() {
  OpenPage(kTermsUrl, "HELP_MENU_TITLE_TEAMOFSERVICE");
}

void GemShopRootController::OnClickNotationButton() {
  OpenPage(SikinkessaiURL, "HELP_MENU_TITLE_SIKINKESSAI");
}

void GemShopRootController::ShowMinorsDialog(const GemShopData& entry) {
  _waitingForConsent = entry;
  // An earlier dialog is removed first, so that no more than one is kept.
  if (_minorsDialogInstance) _minorsDialogInstance->Object().Destroy();
  _minorsDialogInstance = CreateDialog<MinorsDialogController>(_minorsDialog);
  // The date comes from the server reply's timestamp and not from the device's clock.
  _minorsDialogInstance->SetData(
      minors::kMinorEulaVersion,
      minors::Date::From(UnixTime::FromUnixTime(_userApiResponse.GetTimestamp())));
  _minorsDialogInstance->OnAgreeCallback = [this](const MinorDialogData& data) {
    OnAgreeMinorDialog(data);
  };
  _minorsDialogInstance->OnDeclineCallback = [this](const MinorDialogData& data) {
    OnDeclineMinorDialog(data);
  };
  _minorsDialogInstance->Show();
}

// The waiting entry is taken out as it is read, so one consent starts one purchase. It goes
// straight to the flow, past the consent check in OnClickBilllingButton.
void GemShopRootController::OnAgreeMinorDialog(const MinorDialogData&) {
  _minorsDialogInstance->Close();
  // The purchase that asked for the consent goes on.
  if (const auto entry = std::exchange(_waitingForConsent, {}))
    _flow->OnClickBilllingButton(*entry);
}

// Declining leads out to the shop menu, and the waiting purchase is not started.
void GemShopRootController::OnDeclineMinorDialog(const MinorDialogData&) {
  _minorsDialogInstance->Close();
  Leave();
}

Routine GemShopRootController::RequestUserStatusApi(bool showCompleteDialog) {
  const auto reply = co_await _flow->Request({"shop/listbillingproduct", "user/statusmin"});
  // Comes before the reply is tested, so that input returns after a failed request too.
  Ui().InputOK();
  if (!reply) co_return;
  // The new balance is held apart from _userStatus, which still has the old one for the dialog to
  // compare with.
  _userStatusAfterBuyPoint =
      shop::UserStatus::FromJson(reply->GetObject("user/statusmin"), reply->GetTimestamp());
  _userApiResponse = *reply;
  SetGemShopData();
  co_await ShowCompleteBuyItemDialog(Localize(showCompleteDialog ? "GEM_SHOP_02" : "GEM_SHOP_03"),
                                     showCompleteDialog);
}

Routine GemShopRootController::ShowCompleteBuyItemDialog(std::string text,
                                                         bool visibleChangeViewer) {
  // Purchases delivered again together share one notice; its dismissal shows the latest balance.
  if (!visibleChangeViewer && _textOnlyDialog) co_return;
  std::vector<shop::ValueChange> changes;
  if (visibleChangeViewer) {
    // With 100 gems before and 400 after, the dialog gets one change, from 100 to 400. A text-only
    // notice gets none.
    changes.push_back({Localize("POINT_LABEL"), _userStatus.point, _userStatusAfterBuyPoint.point});
  }
  const auto dialog =
      CreateDialog<shop::PurchaseFinishDialogController>("Prefabs/Shop/PurchaseFinishDialog");
  // Remembered so that later deliveries can join it. If the balance goes from 100 to 200 and then
  // to 300 while this notice is open, the label goes from 100 straight to 300 when it closes.
  if (!visibleChangeViewer) _textOnlyDialog = dialog;
  dialog->Init(text, changes, "", formats::Digits::Plain);
  co_await AwaitButton(dialog);
  // The dialog may have gone during the wait, so it is tested before it is destroyed.
  if (dialog) dialog->Object().Destroy();
  // The balance changes once the player has seen the completion.
  _userStatus = _userStatusAfterBuyPoint;
  SetGemLabel();
}

}  // namespace meridian
