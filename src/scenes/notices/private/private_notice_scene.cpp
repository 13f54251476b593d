#include "scenes/notices/private/private_notice_scene.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "net/request.h"
#include "platform/text/text.h"
#include "scenes/notices/private/private_notice_list.h"
#include "scenes/notices/private/private_notice_modal.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(PrivateNoticeController);

void PrivateNoticeController::Describe(Schema<PrivateNoticeController>& schema) {
  using Self = PrivateNoticeController;
  schema.Field("_privateNoticeListViewController", &Self::_privateNoticeListViewController);
  schema.Field("_messageText", &Self::_messageText);
  schema.Field("_privateNoticeModal", &Self::_privateNoticeModal);
}

Routine PrivateNoticeController::Start() {
  co_await CoverScreen();
  const auto reply = co_await RequestUser(this, {RequestParam::WithNullData("privatenews/list")});
  if (!reply) co_return;  // A notice leads back to the title.

  const auto posts = reply->GetObject("privatenews/list").GetAsArray("posts");
  _privateNoticeListViewController->LoadData(
      PrivateNotice::ListStarted(posts, reply->GetTimestamp()));
  _messageText->SetText(Localize("PRIVATE_NOTICE_MESSAGE", UserConfig::GetNickname()));
  co_await SetUpHeader("TITLE_INFORMATION", {.backButton = false});
  Reveal();
}

void PrivateNoticeController::OnNoticeSelected(const PrivateNotice& notice) {
  const auto modal = CreateDialog<PrivateNoticeModal>(_privateNoticeModal);
  modal->Init(notice);
  modal->Show();
  StartRoutine(MarkRead(notice.PrivateNewsCd));
}

/// The reply holds nothing, and a failure gets the common notice.
Routine PrivateNoticeController::MarkRead(std::string code) {
  co_await RequestUser(this, {{"privatenews/read", {{"private_news_cd", code}}}});
}

}  // namespace meridian
