/*
 * Turns the player's answer to the download prompt into an action. Declining loads the title
 * scene, and agreeing sets the property on which DownLoadingPagingControl waits before it
 * downloads.
 */
#include "core/download/download_confirm_modal.h"

#include "core/app_scene_manager.h"
#include "core/const.h"
#include "platform/controls/button.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(DownloadConfirmModal);

void DownloadConfirmModal::Describe(Schema<DownloadConfirmModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("closeButton", &DownloadConfirmModal::_closeButton);
  schema.Field("positiveButton", &DownloadConfirmModal::_positiveButton);
  schema.Field("_message", &DownloadConfirmModal::_message);
  schema.Handler("OnClickButton", &DownloadConfirmModal::OnClickButton);
}

void DownloadConfirmModal::SetMessage(std::string message) {
  _message->SetText(std::move(message));
}

void DownloadConfirmModal::OnClickButton(Ref<Modal> modal, int index) {
  const Ref<Button> button = Buttons.at(index);
  if (button == _closeButton) AppSceneManager::Instance().LoadScene(Const::TitleSceneName, true);
  // The waiting routine watches this value and not the closing of the modal, so closing alone does
  // not start the download.
  if (button == _positiveButton) downloadAgreeProps.SetValue(true);
  modal->Close();
}

}  // namespace meridian
