#pragma once

#include "platform/scene/templates/schema.h"
#include "scenes/notices/private/private_notice.h"

namespace meridian {

class PrivateNoticeListViewController;
class Text;

/// Greets the player and lists their private notices.
class PrivateNoticeController : public Component {
 public:
  static void Describe(Schema<PrivateNoticeController>& schema);

  /// Opens the notice and reports it as read.
  void OnNoticeSelected(const PrivateNotice& notice);

 private:
  Routine Start() override;
  Routine MarkRead(std::string code);

  Ref<PrivateNoticeListViewController> _privateNoticeListViewController;
  Ref<Text> _messageText;
  Template _privateNoticeModal;
};

}  // namespace meridian
