#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"
#include "ui/modal.h"

namespace meridian::story {

class ConfirmDialogBase;

/// The part of a play-confirm dialog that offers free tickets for watching an advert.
class DialogPlayByAds : public Component {
 public:
  enum class DialogType { ByPoint, ByPurchasing, ByTicket };

  static constexpr char ADS_TYPE[] = "story";

  static void Describe(Schema<DialogPlayByAds>& schema);

  /// Keeps the dialog's content hidden, and input locked, until the server has said whether there
  /// is an offer.
  void GetAds(DialogType type, Ref<ConfirmDialogBase> dialog);
  void OnPlayMovieButtonClicked();

 private:
  Routine AskForOffer(DialogType type);
  Routine ClaimReward();

  Ref<GameObject> adsBar;
  Ref<GameObject> adsMessage;
  Ref<GameObject> adsButton;
  Ref<GameObject> normalInfo;
  Ref<Text> adsMessageText;
  Ref<Text> adsButtonText;
  Template dialogAdsCompletePrefab;
  std::string adsCode;
  Ref<ConfirmDialogBase> confirmDialog;
};

/// Tells how many free tickets the advert gave.
class DialogAdsComplete : public Modal {
 public:
  static void Describe(Schema<DialogAdsComplete>& schema);

  void Init(int addTicketNum);
  void Show() override { Show_NoActiveCheck(); }
  void OnClickClose() { CloseDestroy(); }

 private:
  Ref<Text> message;
};

}  // namespace meridian::story
