#include "scenes/notices/private/private_notice_list.h"

#include "platform/text/text.h"
#include "scenes/notices/private/private_notice_scene.h"

namespace meridian {

MERIDIAN_COMPONENT(PrivateNoticeListViewController);
MERIDIAN_COMPONENT(PrivateNoticeListViewCell);

void PrivateNoticeListViewCell::Describe(Schema<PrivateNoticeListViewCell>& schema) {
  using Self = PrivateNoticeListViewCell;
  schema.Field("_dateLabel", &Self::_dateLabel);
  schema.Field("_descriptionLabel", &Self::_descriptionLabel);
  schema.Field("_privateNoticeController", &Self::_privateNoticeController);
  schema.Handler("OnClickRow", &Self::OnClickRow);
}

void PrivateNoticeListViewCell::UpdateContent(const PrivateNotice& notice) {
  _notice = notice;
  _dateLabel->SetText(notice.PublishDateString());
  _descriptionLabel->SetText(notice.Title);
}

void PrivateNoticeListViewCell::OnClickRow() {
  _privateNoticeController->OnNoticeSelected(_notice);
}

}  // namespace meridian
