#include "scenes/notices/private/private_notice_modal.h"

#include "platform/text/text.h"
#include "scenes/notices/web_view/article.h"
#include "scenes/notices/web_view/hb_web_view_object.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(PrivateNoticeModal);

void PrivateNoticeModal::Describe(Schema<PrivateNoticeModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_dateText", &PrivateNoticeModal::_dateText);
  schema.Field("_idText", &PrivateNoticeModal::_idText);
  schema.Field("_hbWebView", &PrivateNoticeModal::_hbWebView);
}

void PrivateNoticeModal::Init(const PrivateNotice& notice) {
  SetTitle(notice.Title);
  _dateText->SetText(notice.PublishDateString());
  _idText->SetText(Localize("PRIVATE_NOTICE_ID", notice.PrivateNewsCd));
  OpenArticle(_hbWebView, "privatenews", notice.Body, this);
}

}  // namespace meridian
