/*
 * Swaps the partner choice for a keeper's story and back: Play starts the story and hides the
 * caller, and the end callback shows the caller again and has the scene above it bring back music,
 * header and detail.
 */
#include "scenes/itembox/partner/outline_story_player_controller.h"

#include "scenes/itembox/partner/change_partner_controller.h"

namespace meridian::partner {

MERIDIAN_COMPONENT(OutlineStoryPlayerController);

void OutlineStoryPlayerController::Play(std::string ticketCode, std::string playerName,
                                        Ref<GameObject> caller, int dataIndex) {
  // The callback captures by value, since it can run after Play has returned and its parameters
  // are gone.
  SimpleStoryPlayer::Play(std::move(ticketCode), std::move(playerName),
                          {caller, [=] { ReturnToChoice(caller, dataIndex); }});
  caller->SetActive(false);
}

void OutlineStoryPlayerController::ReturnToChoice(Ref<GameObject> caller, int dataIndex) {
  caller->SetActive(true);
  const auto scene = caller->GetComponentInParent<ChangePartnerController>();
  scene->RestartBGM();
  scene->SetUpDetailHeader();
  scene->ReloadCharaDetail(dataIndex);
}

}  // namespace meridian::partner
