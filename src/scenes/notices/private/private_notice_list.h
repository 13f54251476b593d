#pragma once

#include "scenes/notices/private/private_notice.h"
#include "ui/views/data_view.h"

namespace meridian {

class PrivateNoticeController;
class Text;

class PrivateNoticeListViewController : public DataListView<PrivateNotice> {};

/// A row is reused as the list scrolls, so `UpdateContent` sets all of it.
class PrivateNoticeListViewCell : public ListViewCell<PrivateNotice> {
 public:
  static void Describe(Schema<PrivateNoticeListViewCell>& schema);

  void UpdateContent(const PrivateNotice& notice) override;

 private:
  void OnClickRow();

  Ref<Text> _dateLabel;
  Ref<Text> _descriptionLabel;
  Ref<PrivateNoticeController> _privateNoticeController;
  PrivateNotice _notice;
};

}  // namespace meridian
