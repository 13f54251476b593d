/*
 * Offers an advert inside a confirm dialog and claims its reward. `GetAds` remembers the dialog
 * and starts a routine that locks input, asks the server and fills in the offer. The movie button
 * shows the advert, whose callback starts a second routine that saves the code from that offer,
 * announces the tickets gained and reports to the remembered dialog. `adsCode` is the link between
 * the two routines, so the claim depends on an offer having been received.
 */
#include "story/content/dialogs/dialog_play_by_ads.h"

#include "core/ui_manager/ui_manager.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/notices/adverts/kiln_ads_util.h"
#include "story/content/dialogs/confirm_dialog_base.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::story {
namespace {

/// By `DialogType`.
constexpr const char* kOfferKeys[] = {"PLAY_MOVIE_MESSAGE_MAGICSTONE", "PLAY_MOVIE_MESSAGE_NOTHING",
                                      "PLAY_MOVIE_MESSAGE_STORY_TICKET"};

}  // namespace

MERIDIAN_COMPONENT(DialogPlayByAds);
MERIDIAN_COMPONENT(DialogAdsComplete);

void DialogPlayByAds::Describe(Schema<DialogPlayByAds>& schema) {
  schema.Field("adsBar", &DialogPlayByAds::adsBar);
  schema.Field("adsMessage", &DialogPlayByAds::adsMessage);
  schema.Field("adsButton", &DialogPlayByAds::adsButton);
  schema.Field("normalInfo", &DialogPlayByAds::normalInfo);
  schema.Field("adsMessageText", &DialogPlayByAds::adsMessageText);
  schema.Field("adsButtonText", &DialogPlayByAds::adsButtonText);
  schema.Field("dialogAdsCompletePrefab", &DialogPlayByAds::dialogAdsCompletePrefab);
  schema.Handler("OnPlayMovieButtonClicked", &DialogPlayByAds::OnPlayMovieButtonClicked);
}

void DialogPlayByAds::GetAds(DialogType type, Ref<ConfirmDialogBase> dialog) {
  // Stored before the routine starts, since `ClaimReward` needs it long after this call has
  // returned.
  confirmDialog = dialog;
  StartRoutine(AskForOffer(type));
}

Routine DialogPlayByAds::AskForOffer(DialogType type) {
  UIManager::Instance().InputNG();
  // The content is hidden during the wait, so the reader does not see it change once the answer
  // arrives.
  normalInfo->SetActive(false);
  const auto offer = co_await KilnAdsUtil::ApiKilnAdsGet(this, ADS_TYPE);
  if (!offer) co_return;

  adsCode = offer->adsCd;
  // The enumerator's value is the index: `ByTicket` is 2 and picks
  // `PLAY_MOVIE_MESSAGE_STORY_TICKET`. `DialogType` and `kOfferKeys` must keep the same order.
  adsMessageText->SetText(Localize(kOfferKeys[static_cast<int>(type)], offer->addTickets));
  adsButtonText->SetText(Localize("PLAY_MOVIE_TO_GET_FREE_TICKET"));
  // Both are needed: a code from the server and an advert that is ready to play. If either is
  // missing, the three advert parts are switched off and only the normal content appears.
  const bool isOffered = !adsCode.empty() && KilnAdsUtil::IsReady();
  for (const auto& part : {adsBar, adsMessage, adsButton}) part->SetActive(isOffered);
  normalInfo->SetActive(true);
  UIManager::Instance().InputOK();
}

void DialogPlayByAds::OnPlayMovieButtonClicked() {
  // The claim is made from the callback, not right after this call.
  KilnAdsUtil::Show({this, [this] { StartRoutine(ClaimReward()); }});
}

Routine DialogPlayByAds::ClaimReward() {
  UIManager::Instance().InputNG();
  const auto reward = co_await KilnAdsUtil::ApiKilnAdsSave(this, adsCode);
  if (!reward) co_return;

  // The notice is a separate dialog made from the template held here, so it is created before this
  // object is destroyed.
  const auto notice = CreateDialog<DialogAdsComplete>(dialogAdsCompletePrefab);
  notice->Init(reward->addTickets);
  notice->Show();
  Object().Destroy();
  UIManager::Instance().InputOK();
  // Raises `FinishedKilnAds` through the dialog's `OnClick`, provided that the dialog is still
  // there.
  if (confirmDialog) confirmDialog->OnKilnAdsButtonClicked();
}

void DialogAdsComplete::Describe(Schema<DialogAdsComplete>& schema) {
  schema.Inherit<Modal>();
  schema.Field("message", &DialogAdsComplete::message);
  schema.Handler("OnClickClose", &DialogAdsComplete::OnClickClose);
}

void DialogAdsComplete::Init(int addTicketNum) {
  SetTitle(Localize("STORY_GET_BONUS_MODAL_TITLE"));
  message->SetText(Localize("GET_FREE_TICKET", addTicketNum));
}

}  // namespace meridian::story
