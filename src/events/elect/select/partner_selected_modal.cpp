/*
 * Fills and shows the greeting of the keeper just chosen for the my page. ShowPartnerSelected
 * finds the keeper's entry in the event's list, creates the dialog and waits for Init before
 * showing it. Init sets the texts and listeners at once and then loads the picture, so the dialog
 * first appears with its contents in place. Both routines can be suspended while the dialog is
 * destroyed, which is why its parts are tested again after each wait.
 */
#include "events/elect/select/partner_selected_modal.h"

#include "events/common/assets_loader.h"
#include "events/elect/elect_pictures.h"
#include "events/vote/vote_modals.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {

MERIDIAN_COMPONENT(ElectEventChangePartnerSelectedModal);

void ElectEventChangePartnerSelectedModal::Describe(
    Schema<ElectEventChangePartnerSelectedModal>& schema) {
  schema.Inherit<collect_event::CollectEventChangePartnerSelectedModal>();
  schema.Field("_attentionText", &ElectEventChangePartnerSelectedModal::_attentionText);
}

Routine ElectEventChangePartnerSelectedModal::Init(const std::string& routeName,
                                                   std::optional<std::string> voteCharaCd,
                                                   const PackageDataRequest& package,
                                                   ElectMst::EventPtr mst,
                                                   events::TouchSelect select, Callback<> close) {
  onClose = std::move(close);
  touchSelect = std::move(select);
  _messageText->SetText(Localize("ELECT_EVENT_CHANGE_PARTNER_COMPLETE_MESSAGE",
                                 "<color=#bf0202ff>" + routeName + "</color>"));
  _attentionText->SetText(
      Localize("ELECT_EVENT_CHANGE_PARTNER_COMPLETE_ATTENTION", mst->use_action));
  _voiceText->SetText(touchSelect->message_text);
  // Old listeners go first: after a second Init, one tap would otherwise run the handlers twice.
  _closeButton->OnClick.RemoveAllListeners();
  _thumbnailButton->OnClick.RemoveAllListeners();
  _closeButton->OnClick.AddListener(this,
                                    &ElectEventChangePartnerSelectedModal::OnCloseButtonClicked);
  _thumbnailButton->OnClick.AddListener(this, &ElectEventChangePartnerSelectedModal::PlayVoice);
  _charaImage->Object().SetActive(voteCharaCd && !voteCharaCd->empty());
  if (!voteCharaCd) {
    // Only the height changes, to 496; the width is kept.
    if (BaseObject) BaseObject->SetSizeDelta({BaseObject->GetSizeDelta().x, 496});
    co_return;
  }
  const Sprite picture = co_await events::AssetsLoader::LoadSpriteSync(
      package, *mst, elect_event::ElectPictures::PartnerSelectThumbnail(*voteCharaCd));
  // The image may have been destroyed during the load.
  if (_charaImage) SetPicture(_charaImage, picture);
}

Routine ShowPartnerSelected(const Template& dialog, std::string voteCharaCd,
                            PackageDataRequest package, ElectMst::EventPtr mst,
                            events::TouchSelect touchSelect, Callback<> close) {
  const auto& charas = mst->vote_chara_list;
  // The list is searched by vote code, but names are keyed by `chara_cd`, so the entry found
  // translates one into the other. A code that is not in the list serves as the name's key itself.
  const auto chara = std::ranges::find(charas, voteCharaCd, &events::VoteChara::vote_chara_cd);
  const auto greeting = CreateDialog<ElectEventChangePartnerSelectedModal>(dialog);
  co_await greeting->Init(VoteCharaName(chara == charas.end() ? voteCharaCd : chara->chara_cd),
                          voteCharaCd, package, mst, std::move(touchSelect), std::move(close));
  if (greeting) greeting->Show();
}

}  // namespace meridian
