#pragma once

#include "scenes/notices/private/private_notice.h"
#include "ui/modal.h"

namespace meridian {

class HBWebViewObject;

/// One notice in full. Closing destroys it, and its web view with it.
class PrivateNoticeModal : public Modal {
 public:
  static void Describe(Schema<PrivateNoticeModal>& schema);

  void Init(const PrivateNotice& notice);

 private:
  Ref<Text> _dateText;
  Ref<Text> _idText;
  Ref<HBWebViewObject> _hbWebView;
};

}  // namespace meridian
