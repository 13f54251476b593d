/*
 * Runs a sale screen for one pack: it loads the billing list and the sale's status together, draws
 * the screen from them, and sells the pack through a StorePurchaseFlow that it owns. A press goes
 * through the pack's GemShopData back to this screen, which asks the server for the time left once
 * more before the flow takes over. After a grant the flow calls Refresh. Start must set the flow's
 * products before it initializes the purchase, because the store's listings are built from them.
 */
#include "scenes/shop/new48sale_controller.h"

#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/shop/gem_shop/store_purchase_flow.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/purchase/purchase_dialogs.h"
#include "scenes/shop/shop_scene.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/modal.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

constexpr char kPackCode[] = "20";

IUIManager& Ui() { return UIManager::Instance(); }

// Start reads both the billing list and the sale's status from this batch, Refresh only the
// status.
const RequestParams& GetStartActions() {
  static const RequestParams kActions{"user/statusmin", "shop/listbillingproduct", "kelpa/new48"};
  return kActions;
}

}  // namespace

MERIDIAN_COMPONENT(New48saleController);

// OnPressNew48PurchaseBtn gets no handler name here because it is reached through the entry's
// Callback_.
void New48saleController::Describe(Schema<New48saleController>& schema) {
  using Self = New48saleController;
  schema.Field("_headline", &Self::_headline);
  schema.Field("_body", &Self::_body);
  schema.Field("_purchaseButton", &Self::_purchaseButton);
  schema.Field("_purchaseButtonControl", &Self::_purchaseButtonControl);
  schema.Field("_thumbnail", &Self::_thumbnail);
  schema.Field("_cellTitle", &Self::_cellTitle);
  schema.Field("_remainTimeTitle", &Self::_remainTimeTitle);
  schema.Field("_remainTimeText", &Self::_remainTimeText);
  schema.Field("_attentionEventModal", &Self::_attentionEventModal);
  schema.Handler("OnPressNew48AnnounceBtn", &Self::OnPressNew48AnnounceBtn);
  schema.Handler("OnPressPurchaseButton", &Self::OnPressPurchaseButton);
}

// Errors that lead out go to the gem shop, while the header's back button goes to ShopScene. The
// flag passed to onGranted is dropped, since Refresh shows its own dialog either way. With
// answersRefusals off, the flow adds no dialog of its own to a refusal that no status handler has
// answered.
New48saleController::New48saleController()
    : _flow(std::make_unique<StorePurchaseFlow>(
          StorePurchaseFlow::Host{.leave = [] { GemShopRootController::ChangeScene(); },
                                  .onGranted = [this](bool) { StartRoutine(Refresh()); },
                                  .showsCompleteDialog = false,
                                  .answersRefusals = false})) {}

// The unique_ptr needs the complete StorePurchaseFlow to delete it, and that type is known here.
// Deleting the flow also disposes of its purchaser.
New48saleController::~New48saleController() = default;

Routine New48saleController::Start() {
  co_await CoverScreen();
  const auto reply = co_await RequestUser(this, GetStartActions());
  if (!reply) co_return;  // A notice leads back to the title.
  const auto products = BillingProduct::ListFrom(reply->GetObject("shop/listbillingproduct"));
  _flow->SetProducts(products);
  if (const BillingProduct* pack = FindByCode(products, kPackCode)) {
    _cellTitle->SetText(pack->Title());
    _gemShopData = GemShopData(*pack, false, false);
    _gemShopData->Callback_ = {this, &New48saleController::OnPressNew48PurchaseBtn};
  } else {
    LogWarning("The billing list holds no starter pack; its button stays off");
  }
  _new48Status = reply->GetObject("kelpa/new48");
  co_await ShowPack(_new48Status);
  co_await SetUpHeader("NEW48_SALE_TITLE");
  Ui().Header()->SetOnClickBack({this, [] { ShopScene::ChangeScene(); }});
  Reveal();
  co_await _flow->InitializePurchase();
}

Routine New48saleController::ShowPack(JsonObject new48Status) {
  // A status without the flag counts as purchased (default 1), so an incomplete reply leaves the
  // button off instead of offering the pack again.
  const bool purchased = new48Status.GetAsInt("new48_is_purchase_flg", 1) == 1;
  const int64_t remaining = new48Status.GetAsLong("remaining_time");
  if (!co_await LoadPackage({_pictures})) co_return;
  LoadPicture(_headline, _pictures, "/QX_ZEL_New48_Top.png");
  LoadPicture(_body, _pictures, "/QX_ZEL_New48_Body.png");
  LoadPicture(_purchaseButton, _pictures,
              purchased ? "/QX_ZEL_New48_Purchased.png" : "/QX_ZEL_New48_GoPurchase.png");
  // Without the pack in the list there is nothing that the button could buy.
  _purchaseButtonControl->SetInteractable(!purchased && _gemShopData);
  _remainTimeTitle->SetText(
      Localize(purchased ? "NEW48_REMAIN_TIME_PURCHASED" : "NEW48_REMAIN_TIME_COUNT_DOWN_TITLE"));
  _remainTimeText->SetText(
      purchased ? std::string() : LocalizeTimeLeft("NEW48_REMAIN_TIME_COUNT_DOWN_TEXT", remaining));
  LoadPicture(_thumbnail, _pictures, "/QX_ZEL_New48_Thumbnail.png");
}

void New48saleController::OnPressPurchaseButton() {
  if (_gemShopData) _gemShopData->OnButton();
}

void New48saleController::OnPressNew48AnnounceBtn() {
  _attentionEventModal->GetComponent<Modal>()->Show();
}

void New48saleController::OnPressNew48PurchaseBtn(const GemShopData& entry) {
  StartRoutine(Purchase(entry));
}

// The entry is taken by value because the routine goes on after the press that lent the reference
// has returned.
Routine New48saleController::Purchase(GemShopData entry) {
  const auto reply = co_await RequestUser(this, {"kelpa/new48"});
  if (!reply) co_return;
  // The time may have run out since the screen was drawn, so a fresh status decides. Only a
  // negative value is refused: -1 shows the sold-out dialog, 0 still goes on to the store.
  if (reply->GetObject("kelpa/new48").GetAsLong("remaining_time") < 0) {
    co_await _flow->ShowErrorDialog(Localize("NEW48_SOLD_OUT"), Localize("GEM_SHOP_ERROR_TITLE_02"),
                                    nullptr);
    co_return;
  }
  _flow->OnClickBilllingButton(entry);
}

Routine New48saleController::Refresh() {
  const auto reply = co_await RequestUser(this, GetStartActions());
  Ui().InputOK();
  if (!reply) co_return;
  _new48Status = reply->GetObject("kelpa/new48");
  StartRoutine(ShowPack(_new48Status));
  const auto dialog =
      CreateDialog<shop::PurchaseFinishDialogController>("Prefabs/Shop/PurchaseFinishDialog");
  dialog->Init(Localize("NEW48_REMAIN_TIME_PURCHASED_DIALOG"), {}, "SCENARIO_SALE_TO_PRESENT_BOX");
  const int button = co_await AwaitButton(dialog);
  if (dialog) dialog->Object().Destroy();
  // Any other button only closes the dialog and leaves the player on this screen.
  if (button == 1) PresentBoxEntry::ChangeScene(0);
}

}  // namespace meridian
