#pragma once

#include "platform/reactive/observable.h"
#include "ui/modal.h"

namespace meridian {

/// Asks before a download. Declining returns to the title.
class DownloadConfirmModal : public Modal {
 public:
  static void Describe(Schema<DownloadConfirmModal>& schema);

  void SetMessage(std::string message);

  ReactiveProperty<bool> downloadAgreeProps;

 private:
  void OnClickButton(Ref<Modal> modal, int index);

  Ref<Button> _closeButton;
  Ref<Button> _positiveButton;
  Ref<Text> _message;
};

}  // namespace meridian
