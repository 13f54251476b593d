#include "scenes/itembox/partner/outline_story_player_controller.h"

#include "scenes/home/my_page_scene.h"
#include "scenes/itembox/partner/change_partner_controller.h"

namespace meridian::partner {

MERIDIAN_COMPONENT(OutlineStoryPlayerController);

void OutlineStoryPlayerController::Play(std::string ticketCode, std::string playerName,
                                        Ref<GameObject> caller, int dataIndex) {
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _callerObject = caller;
  _dataIndex = dataIndex;
  caller->SetActive(false);
}

void OutlineStoryPlayerController::GoToFinishReadingScene() {
  if (!_callerObject) return;
  _callerObject->SetActive(true);
  const auto scene = _callerObject->GetComponentInParent<ChangePartnerController>();
  scene->RestartBGM();
  scene->SetUpDetailHeader();
  scene->ReloadCharaDetail(_dataIndex);
  Object().Destroy();
}

void OutlineStoryPlayerController::ReturnToTop() { MyPageScene::ChangeScene(); }

}  // namespace meridian::partner
