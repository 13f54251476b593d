/*
 * Two home screen dialogs that fetch their pictures before they appear. Init starts a load routine
 * on the caller's component, and the routine ends with doneInitialize, in which the caller shows
 * the dialog. The sale dialog also judges whether it is due, by comparing the offer's remaining
 * time with what the preferences hold from the last showing; that works only if the caller follows
 * each showing with RememberShown.
 */
#include "scenes/home/windows/offer_modals.h"

#include "core/actions/action_runner.h"
#include "foundation/text/date_time.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/new48sale_controller.h"
#include "ui/localize.h"

namespace meridian::home {
namespace {

constexpr char kIsFirstShowKey[] = "userNew48IsFirstShow";
constexpr char kRemainingTimeKey[] = "userNew48RemainingTime";
constexpr int kBackToHome = 2;

}  // namespace

MERIDIAN_COMPONENT(MypageNew48SaleModal);
MERIDIAN_COMPONENT(MypageRoundModal);

void MypageNew48SaleModal::Describe(Schema<MypageNew48SaleModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_new48SalePageButton", &MypageNew48SaleModal::_new48SalePageButton);
  schema.Field("_characterImage", &MypageNew48SaleModal::_characterImage);
  schema.Field("_contentText", &MypageNew48SaleModal::_contentText);
  schema.Handler("OnPressNew48SalePage", &MypageNew48SaleModal::OnPressNew48SalePage);
}

bool MypageNew48SaleModal::IsDue(const JsonObject& status) {
  const int remaining = status.GetAsInt("remaining_time");
  if (status.GetAsInt("new48_is_purchase_flg") != 0 || remaining <= 0) return false;
  const Preferences& preferences = Service<Preferences>();
  // If nothing is stored yet, the present value stands in and the difference below is 0.
  const int64_t remainingAtLastShow = preferences.GetInt(kRemainingTimeKey, remaining);
  // Due if never shown, or if a full day of the offer has run down since. With 170000 seconds left
  // at the last showing and 80000 now, 90000 have passed, more than the 86400 of a day; with
  // 100000 left it would not be due.
  return preferences.GetInt(kIsFirstShowKey, 1) == 1 ||
         remainingAtLastShow - remaining >= kSecondsPerDay;
}

void MypageNew48SaleModal::RememberShown(const JsonObject& status) {
  Service<Preferences>().SetInt(kRemainingTimeKey, status.GetAsInt("remaining_time"));
  Service<Preferences>().SetInt(kIsFirstShowKey, 0);
}

void MypageNew48SaleModal::Init(Component& context, Callback<> doneInitialize) {
  context.StartRoutine(InitSync(std::move(doneInitialize)));
}

Routine MypageNew48SaleModal::InitSync(Callback<> doneInitialize) {
  const NotPackageTextureDownload pictures;
  // If the package does not load, doneInitialize is never called, so no dialog without pictures is
  // shown.
  if (!co_await LoadPackage({pictures})) co_return;
  _new48SalePageButton->SetTexture(co_await pictures.LoadTexture("/QX_ZEL_New48_banner.png"));
  _characterImage->SetTexture(co_await pictures.LoadTexture("/QX_ZEL_New48_11_thumbnail.png"));
  _contentText->SetText(Localize("NEW48_MYPAGE_MODAL_TEXT_ANDROID"));
  doneInitialize();
}

void MypageNew48SaleModal::OnPressNew48SalePage() { New48saleController::ChangeScene(""); }

void MypageRoundModal::Describe(Schema<MypageRoundModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_roundModalButton", &MypageRoundModal::_roundModalButton);
  schema.Field("_hlRoundImageRequest", &MypageRoundModal::_hlRoundImageRequest);
  schema.Handler("OnPressContents", &MypageRoundModal::OnPressContents);
}

void MypageRoundModal::Init(Result roundBannerResult, Component& context,
                            Callback<> doneInitialize) {
  context.StartRoutine(InitSync(std::move(roundBannerResult), std::move(doneInitialize)));
}

Routine MypageRoundModal::InitSync(Result result, Callback<> doneInitialize) {
  co_await _hlRoundImageRequest->DownloadRoundBannerImage(result.imageURLModalMypage,
                                                          _roundModalButton->GetImage());
  // Kept for OnPressContents, and set before doneInitialize so that it is there by the time the
  // shown button can be pressed.
  _code = result.code;
  doneInitialize();
}

void MypageRoundModal::OnPressContents() {
  const JsonObject params{
      {"code", _code}, {"title", Localize("ROUND_WEBVIEW_TITLE")}, {"back_id", kBackToHome}};
  ActionRunner::Run({"round", params}, *this);
}

}  // namespace meridian::home
