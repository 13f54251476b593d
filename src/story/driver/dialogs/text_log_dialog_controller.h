#pragma once

#include "story/driver/dialogs/system_dialog.h"

namespace meridian::story {

class TextLogListViewController;

/// The backlog, as it stands when the dialog opens.
class TextLogDialogController : public SystemDialogBase {
 public:
  static void Describe(Schema<TextLogDialogController>& schema);

  /// Returns to the settings.
  void OnBack();

 private:
  void StartInner() override;

  Ref<TextLogListViewController> _listViewController;
  Ref<GameObject> _emptyNotice;
};

}  // namespace meridian::story
