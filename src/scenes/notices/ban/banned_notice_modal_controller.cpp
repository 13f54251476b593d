/*
 * Shows a notice whose contact button runs the callback last handed to ShowModal, at most once in
 * each ButtonTimeSpan window.
 */
#include "scenes/notices/ban/banned_notice_modal_controller.h"

#include "platform/scene/engine.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(BannedNoticeModalController);

void BannedNoticeModalController::Describe(Schema<BannedNoticeModalController>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_messageText", &BannedNoticeModalController::_messageText);
  schema.Handler("OnClickContactUsButton2", &BannedNoticeModalController::OnClickContactUsButton2);
}

void BannedNoticeModalController::SetNoticeMessage(std::string message) {
  _messageText->SetText(std::move(message));
}

void BannedNoticeModalController::ShowModal(Callback<> onContactUs) {
  _onContactUs = std::move(onContactUs);
  Show();
}

void BannedNoticeModalController::OnClickContactUsButton2() {
  if (!Time::HasReached(_nextTapTime)) return;
  // The window opens before the callback runs, so a second tap is already ignored by then. A tap
  // at 10.0 s blocks others until 12.0 s.
  _nextTapTime = Time::Now() + ButtonTimeSpan / 1000.0;
  _onContactUs();
}

}  // namespace meridian
