#include "scenes/notices/private/private_notice_list.h"

#include "platform/text/text.h"
#include "scenes/notices/private/private_notice_scene.h"

namespace meridian {

MERIDIAN_COMPONENT(PrivateNoticeListViewController);
MERIDIAN_COMPONENT(PrivateNoticeListViewCell);

void PrivateNoticeListViewCell::Describe(Schema<PrivateNoticeListViewCell>& schema) {
  schema.Field("_dateLabel", &PrivateNoticeListViewCell::_dateLabel);
  schema.Field("_descriptionLabel", &PrivateNoticeListViewCell::_descriptionLabel);
  schema.Field("_controller", &PrivateNoticeListViewCell::_controller);
  schema.Handler("OnClickRow", &PrivateNoticeListViewCell::OnClickRow);
}

void PrivateNoticeListViewCell::UpdateContent(const PrivateNotice& notice) {
  _notice = notice;
  _dateLabel->SetText(notice.PublishDateString());
  _descriptionLabel->SetText(notice.Title);
}

void PrivateNoticeListViewCell::OnClickRow() { _controller->OnNoticeSelected(_notice); }

}  // namespace meridian
