#pragma once

#include "platform/scene/schema.h"
#include "scenes/notices/private/private_notice.h"

namespace meridian {

class PrivateNoticeListViewController;
class Text;

struct PrivateNoticeScene {
  struct SceneParam {};

  static void ChangeScene();
};

/// Greets the player and lists their private notices.
class PrivateNoticeController : public Component {
 public:
  static void Describe(Schema<PrivateNoticeController>& schema);

  void OnNoticeSelected(const PrivateNotice& notice);

 private:
  Routine Start() override;
  Routine MarkRead(std::string code);

  Ref<PrivateNoticeListViewController> _list;
  Ref<Text> _messageText;
  Template _privateNoticeModal;
};

}  // namespace meridian
